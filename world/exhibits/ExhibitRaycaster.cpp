#include "world/exhibits/ExhibitRaycaster.h"

#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/physics/Physics.h"
#include "host/scene/Camera.h"
#include "world/exhibits/ColliderAction.h"
#include "world/exhibits/Exhibit.h"

void ExhibitRaycaster::OnEveryFrame() {
    if (ColliderAction::PointerOverUI()) return;
    if (host::Input::GetPointerDown()) {
        if (host::Collider* hit = Pick()) hitObject = hit;
    }
    if (host::Input::GetPointerUp()) {
        host::Collider* hit = Pick();
        if (!hit || hit != hitObject.Get()) return;
        Exhibit* exhibit = hit->GetObject().GetComponent<Exhibit>();
        if (exhibit && exhibit->dbExhibit) exhibit->OpenExhibit();
    }
}

host::Collider* ExhibitRaycaster::Pick() const {
    host::Camera* camera = host::Camera::Main();
    if (!camera) {
        host::log::Warning("ExhibitRaycaster on " + GetObject().name + " finds no main camera");
        return nullptr;
    }
    auto hit = host::Physics::Raycast(camera->ScreenPointToRay(host::Input::PointerPosition()), RAY_LENGTH,
                                      raycastMask);
    return hit ? hit->collider : nullptr;
}

HOST_COMPONENT(ExhibitRaycaster);
