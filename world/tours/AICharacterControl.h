#pragma once
// The guide's walker: hands the tour's destination to the guide's navigation agent and moves the
// guide's body along the agent's desired velocity until it has arrived. The guide stands while no
// tour is in progress. Narration is not played: starting it logs "AUDIO PLAYED", once per
// destination.
//
// Arrival is measured on the floor plane, where the agent walks: an exhibit's place on a table
// above the floor is reached when the guide stands beside it.
#include <string>
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/scene/ComponentRegistry.h"

class ThirdPersonCharacter;

class AICharacterControl : public host::Behaviour {
public:
    host::Ref<host::NavMeshAgent> agent;
    host::Ref<ThirdPersonCharacter> character;
    host::Ref<host::Object> target;  // nothing sets it
    host::Vector3 destination;
    bool audioIsPlaying = false;
    bool destinationSet = false;

    void SetDestination(host::Vector3 newDestination);
    void StopMovement();
    // The first call pauses the guide, the next resumes it.
    void PauseMovement();
    // Undoes a pause, if any.
    void ResumeMovement();
    bool IsMoving() const;
    void PlayAudio(const std::string& audioFile);

    void OnBeforeFirstFrame() override;
    void OnEveryFrame() override;

    // The run-time state, for printouts.
    void PrintState(std::string& out) const;
};
