/*
 * Matches a press with a release and opens the exhibit when both picked the same collider. Pick
 * does the aiming for both, so whatever hides an exhibit from the press hides it from the release
 * too.
 */
#include "world/exhibits/ExhibitRaycaster.h"

#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/physics/Physics.h"
#include "host/scene/Camera.h"
#include "world/exhibits/ColliderAction.h"
#include "world/exhibits/Exhibit.h"
#include "world/exhibits/HallTap.h"

void ExhibitRaycaster::OnEveryFrame() {
    if (ColliderAction::PointerOverUI()) return;
    if (host::Input::GetPointerDown()) {
        if (host::Collider* hit = Pick()) hitObject = hit;
    }
    if (host::Input::GetPointerUp()) {
        host::Collider* hit = Pick();
        // A drag that ends on another collider, or on nothing, opens nothing.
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
    const host::Ray ray = camera->ScreenPointToRay(host::Input::PointerPosition());
    auto hit = host::Physics::Raycast(ray, RAY_LENGTH, raycastMask);
    if (!hit) return nullptr;
    // The ray sees exhibits through glass, but a tap target in front (the tablet, a flag) takes the
    // tap itself.
    auto first =
        host::Physics::Raycast(ray, RAY_LENGTH, host::Physics::ALL_LAYERS, host::QueryTriggers::Ignore);
    // With the exhibit at distance 6 and a tablet first at 4, nothing is picked. With a plain pane
    // first at 4, the exhibit is still picked, as a pane is no tap target. An exhibit that is
    // itself the first hit skips the test.
    if (first && first->collider != hit->collider && first->distance < hit->distance &&
        IsHallTapTarget(first->collider->GetObject()))
        return nullptr;
    return hit->collider;
}

HOST_COMPONENT(ExhibitRaycaster);
