/*
 * Moves an object in a straight line toward a destination, one physics step at a time. The setters
 * only change state; OnPhysicsStep reads it, works out the step and writes the velocities, the
 * agent's own position and, if asked, the object's transform.
 */
#include "host/navigation/NavMeshAgent.h"

#include <algorithm>

#include "host/core/Host.h"
#include "host/scene/SceneFields.h"

namespace host {

namespace {

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

bool NavMeshAgent::SetDestination(Vector3 target) {
    destination = target;
    // A stopped agent stays stopped: a new destination does not clear isStopped.
    hasDestination = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasDestination = false;
    velocity = desiredVelocity = Vector3::Zero();
}

void NavMeshAgent::SetStopped(bool stopped) {
    isStopped = stopped;
    if (stopped) velocity = desiredVelocity = Vector3::Zero();
}

float NavMeshAgent::FloorDistance(Vector3 a, Vector3 b) {
    return Flat(b - a).Length();
}

Vector3 NavMeshAgent::Position() const {
    if (updatePosition || !simulatedSet) return GetTransform().Position();
    return simulatedPosition;
}

float NavMeshAgent::RemainingDistance() const {
    return hasDestination ? FloorDistance(Position(), destination) : 0;
}

void NavMeshAgent::OnEnabled() {
    simulatedPosition = GetTransform().Position();
    simulatedSet = true;
}

void NavMeshAgent::OnDisabled() {
    velocity = desiredVelocity = Vector3::Zero();
}

void NavMeshAgent::OnPhysicsStep() {
    // Cleared first, so each early return below leaves an agent that reports no movement.
    velocity = desiredVelocity = Vector3::Zero();
    if (updatePosition) simulatedPosition = GetTransform().Position();
    if (!hasDestination || isStopped) return;
    const float dt = Host::Current().FixedStep();
    const Vector3 offset = Flat(destination - simulatedPosition);
    const float remaining = offset.Length();
    // TOLERANCE is above zero, so the division below never meets a zero length. Written as a
    // negation, the test also stops on a NaN distance.
    if (!(remaining > std::max(stoppingDistance, TOLERANCE)) || dt <= 0) return;
    const Vector3 direction = offset / remaining;
    desiredVelocity = direction * speed;
    // With speed 3.5, dt 0.02, stoppingDistance 1 and remaining 1.05, the full step of 0.07 is cut
    // to 1.05 - 0.999 = 0.051. The velocity is then 2.55, while desiredVelocity stays 3.5.
    const float step = std::min(speed * dt, remaining - std::max(stoppingDistance - TOLERANCE, 0.0f));
    velocity = direction * (step / dt);
    simulatedPosition += direction * step;
    if (updatePosition) GetTransform().SetPosition(simulatedPosition);
    // A speed of zero gives a zero step, which must not turn the object.
    if (updateRotation && step > 0) GetTransform().SetRotation(Quaternion::LookRotation(direction));
}

void NavMeshAgent::PrintState(std::string& out) const {
    out += " destination=";
    if (hasDestination)
        scene::detail::PrintValue(out, destination);
    else
        out += "none";
    out += std::string(" stopped=") + (isStopped ? "true" : "false") + " velocity=";
    scene::detail::PrintValue(out, velocity);
}

HOST_COMPONENT(NavMeshAgent);

}  // namespace host
