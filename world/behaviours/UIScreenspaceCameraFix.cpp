/*
 * The scale is set relative to the parent, the depth in world space; x and y stay unchanged.
 */
#include "world/behaviours/UIScreenspaceCameraFix.h"

void UIScreenspaceCameraFix::OnBeforeFirstFrame() {
    host::Transform& transform = GetTransform();
    transform.localScale = host::Vector3::One();
    host::Vector3 position = transform.Position();
    position.z = DEPTH;
    transform.SetPosition(position);
}

HOST_COMPONENT(UIScreenspaceCameraFix);
