#pragma once
// A body: what moves its object's colliders through the physics steps. Moves asked with
// MovePosition / MoveRotation take effect in the next physics step, before contacts are
// looked at. Only kinematic motion is simulated: gravity, forces and impulses do not move the
// body. What is applied to it is recorded, oldest first, for whoever reads it (the last
// RECORD_LIMIT applications are kept, so a body pushed every frame does not grow).
#include <deque>
#include <optional>
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

// Which turns a body may not make (bit flags; the scene gives their sum).
enum class RigidbodyConstraints {
    None = 0,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 16 | 32 | 64,
};

enum class ForceMode {
    Force,    // a push over time (newtons)
    Impulse,  // a push at once (newton seconds)
};

struct AppliedForce {
    Vector3 force;
    ForceMode mode = ForceMode::Force;
    std::optional<Vector3> position;  // world point it was applied at, when given
};

class Rigidbody : public Behaviour {
public:
    static constexpr size_t RECORD_LIMIT = 256;

    bool isKinematic = true;
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // What was applied since the record was last cleared, oldest first.
    const std::deque<AppliedForce>& AppliedForces() const { return applied; }
    void ClearAppliedForces() { applied.clear(); }

    bool IsFrozen(RigidbodyConstraints which) const {
        return (static_cast<int>(constraints) & static_cast<int>(which)) == static_cast<int>(which);
    }

    // Applies the moves asked since the last physics step (the physics world calls it).
    void ApplyMoves();

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("isKinematic", &Rigidbody::isKinematic),
                               json::Field("useGravity", &Rigidbody::useGravity),
                               json::Field("constraints", &Rigidbody::constraints));
    }

private:
    void Record(AppliedForce applied);

    std::optional<Vector3> targetPosition;
    std::optional<Quaternion> targetRotation;
    std::deque<AppliedForce> applied;
};

}  // namespace host
