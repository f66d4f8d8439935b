/*
 * Raises onColliderDown from one of two sources, never both: raycastDetection makes OnTap return
 * at once, and its absence makes OnEveryFrame do so.
 */
#include "world/exhibits/ColliderAction.h"

#include "host/core/Input.h"
#include "host/physics/Physics.h"
#include "host/scene/Camera.h"
#include "host/scene/Layers.h"
#include "world/exhibits/InterfaceTouch.h"

void ColliderAction::OnTap() {
    if (raycastDetection || PointerOverUI()) return;
    onColliderDown.Invoke();
}

void ColliderAction::OnEveryFrame() {
    if (!raycastDetection || !host::Input::GetPointerDown()) return;
    host::Camera* camera = host::Camera::Main();
    if (!camera) return;
    // Each known layer name sets its own bit: layers 8 and 10 give 256 + 1024 = 1280. Unknown
    // names are skipped, and with none left no ray is cast.
    unsigned mask = 0;
    for (const std::string& name : raycastLayers)
        if (int layer = host::Layers::NameToLayer(name); layer >= 0) mask |= 1u << layer;
    if (mask == 0) return;
    if (host::Physics::Raycast(camera->ScreenPointToRay(host::Input::PointerPosition()), RAY_LENGTH,
                               static_cast<int>(mask)))
        onColliderDown.Invoke();
}

bool ColliderAction::PointerOverUI() {
    return AnyTouchOverInterface();
}

HOST_COMPONENT(ColliderAction);
