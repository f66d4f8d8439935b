/*
 * Steers the guide each frame from one stored destination. Setting a destination passes it to the
 * agent at once; the frame method then compares floor distance with the agent's stopping distance
 * and feeds the character either the agent's desired velocity or zero. On arrival the destination
 * collapses to the guide's own position, which keeps the guide standing until a new one is set.
 */
#include "world/tours/AICharacterControl.h"

#include "host/core/Log.h"
#include "host/scene/SceneFields.h"
#include "world/halls/Seams.h"
#include "world/tours/ThirdPersonCharacter.h"

void AICharacterControl::OnBeforeFirstFrame() {
    agent = GetObject().GetComponentInChildren<host::NavMeshAgent>(true);
    character = GetObject().GetComponent<ThirdPersonCharacter>();
    if (!agent) host::log::Warning(GetObject().name + " has no NavMeshAgent to walk with");
    if (!character) host::log::Warning(GetObject().name + " has no ThirdPersonCharacter to move");
    if (agent) {
        agent->updatePosition = true;
        // The agent moves the object but must not turn it, because ThirdPersonCharacter does the
        // turning.
        agent->updateRotation = false;
    }
}

void AICharacterControl::OnEveryFrame() {
    ThirdPersonCharacter* body = character.Get();
    if (!Seams::TourInProgress()) {
        // A zero move is still sent each frame, since it lets the body turn to the player and the
        // animation settle.
        if (body) body->Move(host::Vector3::Zero(), false, false);
        return;
    }
    // The zero vector counts as no destination. This branch also delivers a destination that was
    // set before the agent had been found.
    if (agent && !(destination == host::Vector3::Zero()) && !destinationSet) {
        agent->SetDestination(destination);
        destinationSet = true;
    }
    const float d = host::NavMeshAgent::FloorDistance(GetTransform().Position(), destination);
    const float stopping = agent ? agent->stoppingDistance : 0;
    if (d > stopping) {
        if (body) body->Move(agent ? agent->DesiredVelocity() : host::Vector3::Zero(), false, false);
    } else {
        // Taking the current position as the goal makes the next distance zero; the cleared flag
        // has the agent receive that goal next frame.
        destination = GetTransform().Position();
        destinationSet = false;
        if (body) body->Move(host::Vector3::Zero(), false, false);
    }
}

void AICharacterControl::SetDestination(host::Vector3 newDestination) {
    destination = newDestination;
    destinationSet = false;
    // Passed on without waiting for the next frame, so IsMoving answers for the new destination
    // immediately.
    if (agent) agent->SetDestination(newDestination);
    // Allows narration to start again for the new destination.
    audioIsPlaying = false;
}

void AICharacterControl::StopMovement() {
    SetDestination(GetTransform().Position());
}

void AICharacterControl::PauseMovement() {
    if (agent) agent->SetStopped(!agent->IsStopped());
}

void AICharacterControl::ResumeMovement() {
    if (agent) agent->SetStopped(false);
}

bool AICharacterControl::IsMoving() const {
    if (!agent) return false;
    return host::NavMeshAgent::FloorDistance(GetTransform().Position(), agent->Destination()) >
           agent->stoppingDistance;
}

void AICharacterControl::PlayAudio(const std::string& audioFile) {
    if (audioIsPlaying) return;
    audioIsPlaying = true;
    // The address is not played; the line marks where narration would start.
    (void)audioFile;
    host::log::Info("AUDIO PLAYED");
}

void AICharacterControl::PrintState(std::string& out) const {
    out += " destination=";
    host::scene::detail::PrintValue(out, destination);
    out += std::string(" moving=") + (IsMoving() ? "true" : "false") +
           " audioIsPlaying=" + (audioIsPlaying ? "true" : "false");
}

HOST_COMPONENT(AICharacterControl);
