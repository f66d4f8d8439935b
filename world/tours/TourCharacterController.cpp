/*
 * Moves the player through three states, chosen each frame from the target and the floor distance
 * to it. A change of state swaps the navigation agent and the obstacle, with the agent's enabling
 * put off to the next frame through a flag. While enabled, the component also answers the velocity
 * question in Seams, and a file-level reference records which follower installed that answer.
 */
#include "world/tours/TourCharacterController.h"

#include <string>

#include "host/core/Log.h"
#include "world/halls/Seams.h"
#include "world/walking/FirstPersonController.h"

namespace {

// The follower whose agent answers the walking player's velocity question.
host::Ref<TourCharacterController> seamOwner;

}  // namespace

void TourCharacterController::OnEnabled() {
    seamOwner = this;
    // The callback captures nothing and looks the agent up on the player it is given, so it holds
    // no pointer to this follower. A player without an agent yields no value rather than a zero
    // velocity.
    Seams::navigationVelocity = [](host::Object& player) -> std::optional<host::Vector3> {
        auto* found = player.GetComponent<host::NavMeshAgent>();
        if (!found) return std::nullopt;
        return found->Velocity();
    };
}

void TourCharacterController::OnDisabled() {
    // A follower of a newer player may have taken over already.
    if (seamOwner && seamOwner.Get() != this) return;
    seamOwner.Reset();
    Seams::navigationVelocity = nullptr;
}

void TourCharacterController::OnBeforeFirstFrame() {
    agent = GetObject().GetComponentInChildren<host::NavMeshAgent>(true);
    obstacle = GetObject().GetComponent<host::NavMeshObstacle>();
    fpsController = GetObject().GetComponent<FirstPersonController>();
    if (!agent) host::log::Warning(GetObject().name + " has no NavMeshAgent to follow the guide with");
    if (agent) {
        agent->updatePosition = true;
        // The view is turned through fpsController, so the agent must leave the rotation alone.
        agent->updateRotation = false;
    }
}

void TourCharacterController::SetTarget(host::Object* newTarget, host::Vector3 offset) {
    target = newTarget;
    targetOffset = offset;
}

void TourCharacterController::OnEveryFrame() {
    // Handled before the state is evaluated, so a request made by ChangeState at the end of one
    // frame takes effect in the next.
    if (enableAgent) {
        enableAgent = false;
        if (agent) agent->SetEnabled(true);
    }
    if (host::Object* followed = target.Get()) {
        const host::Vector3 at = followed->GetTransform().Position();
        // While waiting the agent is disabled and gets no destination; the view below still
        // follows the guide.
        if (agent && agent->IsEnabled()) agent->SetDestination(at);
        if (fpsController) fpsController->RotateViewAt(at + targetOffset);
        const float d = host::NavMeshAgent::FloorDistance(GetTransform().Position(), at);
        const float stopping = agent ? agent->stoppingDistance : 0;
        // Inside the stopping distance but still moving, neither branch applies and the previous
        // state stays, so the agent is not switched off before it has come to rest.
        if (d > stopping)
            characterState = CharacterState::FollowingGuide;
        else if (!agent || agent->Velocity() == host::Vector3::Zero())
            characterState = CharacterState::WaitingForGuide;
    } else {
        characterState = CharacterState::None;
    }
    if (characterState != lastState) ChangeState();
}

void TourCharacterController::ChangeState() {
    if (characterState == CharacterState::FollowingGuide) {
        if (obstacle) obstacle->SetEnabled(false);
        enableAgent = true;
    } else {
        if (agent) agent->SetEnabled(false);
        // With no target both components end up off; the obstacle is on only while the player
        // waits.
        if (obstacle) obstacle->SetEnabled(characterState == CharacterState::WaitingForGuide);
    }
    lastState = characterState;
}

void TourCharacterController::PrintState(std::string& out) const {
    // Indexed by the enum's value, so the order must match CharacterState.
    static constexpr const char* NAMES[] = {"None", "FollowingGuide", "WaitingForGuide"};
    out += std::string(" target=") + (target ? target->name : "none") +
           " characterState=" + NAMES[static_cast<int>(characterState)];
}

HOST_COMPONENT(TourCharacterController);
