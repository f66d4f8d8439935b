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

void Rigidbody::ApplyMoves() {
    if (targetPosition) GetTransform().SetPosition(*targetPosition);
    if (targetRotation) GetTransform().SetRotation(*targetRotation);
    targetPosition.reset();
    targetRotation.reset();
}

HOST_COMPONENT(Rigidbody);

}  // namespace host
