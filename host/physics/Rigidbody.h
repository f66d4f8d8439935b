#pragma once
// A body: what moves its object's colliders through the physics steps. Moves asked with
// MovePosition / MoveRotation take effect in the next physics step, before contacts are
// looked at. Only kinematic motion is simulated so far: no gravity, no forces.
#include <optional>
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

class Rigidbody : public Behaviour {
public:
    bool isKinematic = true;

    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Applies the moves asked since the last physics step (the physics world calls it).
    void ApplyMoves();

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("isKinematic", &Rigidbody::isKinematic));
    }

private:
    std::optional<Vector3> targetPosition;
    std::optional<Quaternion> targetRotation;
};

}  // namespace host
