#include "world/behaviours/LookAtCamera.h"

#include "host/core/Log.h"
#include "host/scene/Camera.h"

void LookAtCamera::OnBeforeFirstFrame() {
    host::Camera* camera = host::Camera::Main();
    target = camera ? &camera->GetObject() : nullptr;
}

void LookAtCamera::OnEveryFrame() {
    if (!target) {
        host::log::Info("NoTarget");
        return;
    }
    host::Vector3 toTarget = target->GetTransform().Position() - GetTransform().Position();
    toTarget.y = 0;
    // Straight above or below there is no horizontal way to face: the facing stays.
    if (toTarget == host::Vector3::Zero()) return;
    GetTransform().SetRotation(host::Quaternion::LookRotation(toTarget));
}

HOST_COMPONENT(LookAtCamera);
