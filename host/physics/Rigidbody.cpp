/*
 * Stores requested moves until the physics step applies them through ApplyMoves, and logs forces
 * without acting on them.
 */
#include "host/physics/Rigidbody.h"

#include "host/physics/Physics.h"

namespace host {

void Rigidbody::MovePosition(Vector3 position) {
    targetPosition = position;
    Physics::AddMover(*this);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    targetRotation = rotation;
    Physics::AddMover(*this);
}

// Position and rotation are separate optionals, so a turn alone leaves the position as it is.
// Repeated requests before a step keep only the last.
void Rigidbody::ApplyMoves() {
    if (targetPosition) GetTransform().SetPosition(*targetPosition);
    if (targetRotation) GetTransform().SetRotation(*targetRotation);
    targetPosition.reset();
    targetRotation.reset();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    Record({force, mode, std::nullopt});
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    Record({force, mode, position});
}

void Rigidbody::Record(AppliedForce force) {
    if (applied.size() >= RECORD_LIMIT) applied.pop_front();
    applied.push_back(force);
}

HOST_COMPONENT(Rigidbody);

}  // namespace host
