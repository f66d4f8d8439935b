#pragma once
// Opens the exhibit that the visitor taps in a hall: a press that hits an exhibit's collider
// remembers it, and a release on that same collider opens its exhibit. A press that hits nothing
// keeps the collider remembered from before. Nothing is looked at while a touch is over the
// interface.
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/physics/Collider.h"
#include "host/scene/ComponentRegistry.h"

class ExhibitRaycaster : public host::Behaviour {
public:
    static constexpr float RAY_LENGTH = 100;

    int raycastMask = 0;                  // the layers of the exhibits' colliders
    host::Ref<host::Collider> hitObject;  // hit by the last press that hit anything

    void OnEveryFrame() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("raycastMask", &ExhibitRaycaster::raycastMask));
    }

private:
    // The collider under the pointer through the main camera, or nothing (warned without a camera).
    host::Collider* Pick() const;
};
