#pragma once
// The player's follower during a tour: walks the player after the guide with the player's
// navigation agent and keeps the view on the guide. The agent and the obstacle on the player are
// never on together: the agent comes on one frame after the obstacle went off.
//
// Distances to the guide are measured on the floor plane, where the agent walks and stops: the
// player's eye height above the guide's feet must not keep it from ever arriving.
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshObstacle.h"
#include "host/scene/ComponentRegistry.h"

class FirstPersonController;

enum class CharacterState { None = 0, FollowingGuide = 1, WaitingForGuide = 2 };

class TourCharacterController : public host::Behaviour {
public:
    host::Ref<host::Object> target;  // none: not following
    host::Vector3 targetOffset;
    host::Ref<host::NavMeshAgent> agent;
    host::Ref<host::NavMeshObstacle> obstacle;
    host::Ref<FirstPersonController> fpsController;
    CharacterState characterState = CharacterState::None;
    CharacterState lastState = CharacterState::None;
    bool enableAgent = false;

    CharacterState GetCharacterState() const { return characterState; }
    void SetTarget(host::Object* newTarget, host::Vector3 offset);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnBeforeFirstFrame() override;
    void OnEveryFrame() override;

    // The run-time state, for printouts.
    void PrintState(std::string& out) const;

private:
    void ChangeState();
};
