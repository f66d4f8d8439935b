#pragma once
// Runs the guided tours and owns the guide of the current hall. A tour starts from the tour list:
// a tour of another hall loads that hall first, inside the tour's own start task and the way every
// scene load goes ("LEVEL_LOAD_EVENT", then the load the scene loader's setting selects), and
// goes on once the hall is set up. The player then follows the guide, and the tour panel sends the
// guide from stop to stop. While a tour is in progress the hall's taps do nothing (the tour gate).
//
// A tour is refused, with a warning and no tour left in progress, when its hall has no row in the
// scene table, its hall could not be loaded, or it finds no guide or no player to follow.
// Single instance, kept across scene switches; a later copy destroys its own object.
#include <memory>
#include <string>
#include <tuple>

#include "content/Records.h"
#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class AICharacterControl;
class TourCharacterController;

class TourController : public host::Behaviour {
public:
    static inline host::Ref<TourController> instance;

    host::Vector3 tourGuiteLookOffset{0, 0.8f, 0};
    host::Ref<host::Object> guidePrefab;
    bool tourInProgress = false;
    int currentStep = -1;  // -1: the introduction
    host::Ref<host::Object> tourGuide;
    std::shared_ptr<DBTour> currentTour;
    host::Ref<TourCharacterController> tourPlayerController;
    host::Ref<AICharacterControl> guideAiControl;

    void StartTour(std::shared_ptr<DBTour> tour);
    // Replaces the hall's guide by a new one at the hall's guide point, when it has one.
    void LoadGuide();
    // Waits until the panel is shown itself (or the step is the introduction), then sets the step.
    host::Task SetGuideDestination(int step, host::Ref<host::Object> tourPanel);
    void SetTourStep(int step);
    void PauseTour();
    void FinishTour();
    std::shared_ptr<DBTour> GetCurrentTour() const { return currentTour; }

    void OnCreated() override;
    void OnDestroyed() override;
    void OnEveryFrame() override;

    // The run-time state, for printouts.
    void PrintState(std::string& out) const;

    static void ResetClassState() { instance.Reset(); }

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("tourGuiteLookOffset", &TourController::tourGuiteLookOffset),
                               Field("guidePrefab", &TourController::guidePrefab));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("PauseTour", &TourController::PauseTour),
                               host::Operation("FinishTour", &TourController::FinishTour));
    }

private:
    bool isInstance = false;
    host::Task StartTourCoroutine(std::shared_ptr<DBTour> tour);
    // The player's follower, looked up again through the object tagged "Player" when it is gone.
    TourCharacterController* PlayerFollower();
};
