/*
 * Keeps the tour's state and connects the tour panel, the guide and the player's follower.
 * Starting a tour runs a task that may change the hall, checks that both walkers exist and only
 * then marks the tour as in progress. Steps set by the panel become destinations for the guide.
 * The frame method starts narration once guide and player have both come to rest. Other code
 * reaches the guide loading and the tour gate through two callbacks in Seams, installed on
 * creation and removed on destruction.
 */
#include "world/tours/TourController.h"

#include "content/Constants.h"
#include "content/DataManager.h"
#include "content/EventManager.h"
#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/scene/Instantiate.h"
#include "host/scene/SceneFields.h"
#include "world/exhibits/Exhibit.h"
#include "world/halls/LevelLoader.h"
#include "world/halls/Seams.h"
#include "world/hub/LevelController.h"
#include "world/tours/AICharacterControl.h"
#include "world/tours/TourCharacterController.h"

void TourController::OnCreated() {
    // A second copy leaves before touching the callbacks, so those of the first one stay in place.
    if (instance && instance.Get() != this) {
        host::Destroy(&GetObject());
        return;
    }
    instance = this;
    // Lets OnDestroyed tell the real instance from a rejected copy, which must not clear the
    // shared callbacks.
    isInstance = true;
    // The callbacks hold a checked reference instead of a bare this: once the controller is gone,
    // loading a guide does nothing and the gate reports no tour.
    host::Ref<TourController> self = this;
    Seams::loadGuide = [self] {
        if (self) self->LoadGuide();
    };
    Seams::tourInProgress = [self] { return self && self->tourInProgress; };
}

void TourController::OnDestroyed() {
    if (!isInstance) return;
    instance.Reset();
    Seams::loadGuide = nullptr;
    Seams::tourInProgress = nullptr;
}

// ---- Starting a tour ----

void TourController::StartTour(std::shared_ptr<DBTour> tour) {
    if (!tour) {
        host::log::Warning("There is no tour to start");
        return;
    }
    currentTour = tour;
    // Pending guide destinations of an earlier tour end here too.
    StopAllTasks();
    // Must come after StopAllTasks, which would otherwise stop this new task as well.
    StartTask("StartTourCoroutine", StartTourCoroutine(std::move(tour)));
}

host::Task TourController::StartTourCoroutine(std::shared_ptr<DBTour> tour) {
    LevelLoader* loader = LevelLoader::instance.Get();
    if (!loader) {
        host::log::Warning("There is no LevelLoader to start tour " + tour->tourName + " in");
        co_return;
    }
    // A tour of the current hall skips the load and uses the guide and player already there.
    if (tour->sceneId != loader->GetCurrentSceneId()) {
        const std::string sceneName = loader->GetSceneName(tour->sceneId);
        if (sceneName.empty()) {
            host::log::Warning("Tour " + tour->tourName + " is refused: its hall " +
                               std::to_string(tour->sceneId) + " has no row in the scene table");
            co_return;
        }
        // As every scene load: the event first, then the load the loader's setting selects.
        EventManager::TriggerEvent(Constants::LEVEL_LOAD_EVENT);
        host::Task load = loader->UseAssetbundles
                              ? loader->StartSceneLoading(sceneName, SceneType::MuseumScene)
                              : loader->LoadSceneAsync(sceneName, SceneType::MuseumScene);
        co_await load;
        // The instance is read again because the loader may have gone during the wait. The scene
        // id serves as the test of success, as the awaited task returns no result.
        if (!LevelLoader::instance || LevelLoader::instance->GetCurrentSceneId() != tour->sceneId) {
            host::log::Warning("Tour " + tour->tourName + " is refused: its hall " + sceneName +
                               " could not be loaded");
            co_return;
        }
    }
    // Looked up only after any load, so that the follower belongs to the hall the tour runs in.
    TourCharacterController* follower = host::Host::Current().FindObjectOfType<TourCharacterController>();
    if (!tourGuide || !follower) {
        host::log::Warning("Tour " + tour->tourName + " is refused: there is no " +
                           (!tourGuide ? "guide" : "player") + " to follow");
        co_return;
    }
    // Set after the last check that can refuse the tour. From here the gate is closed and
    // AICharacterControl starts to walk the guide.
    tourInProgress = true;
    // A new tour begins at the introduction, whatever step the earlier one had reached.
    currentStep = -1;
    // A guide paused by an earlier tour walks again.
    if (guideAiControl) guideAiControl->ResumeMovement();
    tourPlayerController = follower;
    follower->target = tourGuide;
    follower->targetOffset = tourGuiteLookOffset;
    if (LevelController::instance)
        LevelController::instance->LoadTourUI(tour);
    else
        host::log::Warning("There is no LevelController to show the tour panel");
}

// ---- The guide ----

void TourController::LoadGuide() {
    // The old guide goes first and both references are cleared, so each early return below leaves
    // no guide rather than a stale one.
    if (tourGuide) host::Destroy(tourGuide.Get());
    tourGuide.Reset();
    guideAiControl.Reset();
    host::Object* point = host::Host::Current().FindWithTag(Constants::GUIDE_POINT_TAG);
    // A hall without a guide point is a normal case and gives no warning.
    if (!point) return;
    if (!guidePrefab) {
        host::log::Warning("There is no guide template to place at the guide point");
        return;
    }
    const host::Transform& at = point->GetTransform();
    host::Object* guide = host::Instantiate(*guidePrefab, at.Position(), at.Rotation());
    if (!guide) return;
    tourGuide = guide;
    // The search includes children and inactive objects. If it finds none, the guide still stands
    // in the hall, but steps and pauses only log warnings.
    guideAiControl = guide->GetComponentInChildren<AICharacterControl>(true);
    if (!guideAiControl) host::log::Warning(guide->name + " has no AICharacterControl to walk with");
}

host::Task TourController::SetGuideDestination(int step, host::Ref<host::Object> tourPanel) {
    // A plain loop: a capturing condition would be a temporary inside the co_await, which g++ 12
    // mishandles.
    while (step >= 0 && !(tourPanel && tourPanel->ActiveSelf())) co_await host::NextFrame();
    // A negative step skips the wait above, so the introduction is set without the panel being
    // active.
    SetTourStep(step);
}

void TourController::SetTourStep(int step) {
    // Steps past the end are ignored: with 3 exhibits, 2 is accepted and 3 changes nothing. The
    // cast to int matters, because -1 compared with an unsigned size would count as huge and be
    // rejected.
    if (!currentTour || step >= static_cast<int>(currentTour->tourExhibits.size())) return;
    // Recorded before the place is known, so the current step advances even when the guide cannot
    // be sent there.
    currentStep = step;
    // The introduction has no exhibit, so the guide keeps its present destination.
    if (step < 0) return;
    const int exhibitId = currentTour->tourExhibits[static_cast<size_t>(step)].exhibitId;
    std::optional<host::Vector3> place;
    Exhibit* placed = LevelLoader::instance ? LevelLoader::instance->GetLoadedExhibit(exhibitId) : nullptr;
    // A guide point of zero counts as unset. The exhibit's own point is preferred, and the
    // position in its data record is the fallback, also for an exhibit that is not loaded.
    if (placed && !(placed->guidePoint == host::Vector3::Zero())) {
        place = placed->guidePoint;
    } else if (DataManager::instance) {
        if (auto record = DataManager::instance->GetExhibitById(exhibitId)) place = record->position;
    }
    if (!place) {
        host::log::Warning("Exhibit " + std::to_string(exhibitId) +
                           " of the tour is nowhere: the guide stays");
        return;
    }
    if (!guideAiControl) {
        host::log::Warning("There is no guide to send to exhibit " + std::to_string(exhibitId));
        return;
    }
    // This also re-arms the narration, so each step that reaches this line can start its own
    // audio.
    guideAiControl->SetDestination(*place);
}

void TourController::PauseTour() {
    // This toggles: a second call lets the guide walk on, while the tour stays in progress
    // throughout.
    if (guideAiControl)
        guideAiControl->PauseMovement();
    else
        host::log::Warning("There is no guide to pause");
}

void TourController::FinishTour() {
    // Closes the tour first, so the frame method starts no more narration and the guide gets zero
    // moves. The current tour and step are kept.
    tourInProgress = false;
    // Makes the guide's own position its destination, so the agent does not carry on to the last
    // exhibit.
    if (guideAiControl) guideAiControl->StopMovement();
    // The player walks and looks freely again once the tour is over.
    if (TourCharacterController* follower = PlayerFollower())
        follower->SetTarget(nullptr, host::Vector3::Zero());
}

// ---- Narration ----

TourCharacterController* TourController::PlayerFollower() {
    // The cached follower is used while it exists; the tag search runs only when it is missing,
    // for example after a scene switch replaced the player. The result may still be null.
    if (!tourPlayerController)
        if (host::Object* player = host::Host::Current().FindWithTag(Constants::PLAYER_TAG))
            tourPlayerController = player->GetComponent<TourCharacterController>();
    return tourPlayerController.Get();
}

void TourController::OnEveryFrame() {
    TourCharacterController* follower = PlayerFollower();
    AICharacterControl* guide = guideAiControl.Get();
    if (!tourGuide || !guide || !follower || !tourInProgress || !currentTour) return;
    // Both must have arrived: the follower reports waiting only once its agent is at rest, and the
    // guide must be within its stopping distance.
    if (follower->GetCharacterState() != CharacterState::WaitingForGuide || guide->IsMoving()) return;
    // Any step outside the list selects the tour's own audio, which also keeps the index below in
    // range.
    const bool introduction =
        currentStep < 0 || currentStep >= static_cast<int>(currentTour->tourExhibits.size());
    // Called on every frame of the wait; the flag in AICharacterControl lets only the first call
    // through until the next destination is set.
    guide->PlayAudio(introduction ? currentTour->audioUrl
                                  : currentTour->tourExhibits[static_cast<size_t>(currentStep)].audioUrl);
}

void TourController::PrintState(std::string& out) const {
    out += std::string(" tourInProgress=") + (tourInProgress ? "true" : "false") +
           " currentStep=" + std::to_string(currentStep) + " currentTour=";
    // The tour name appears even when no tour is in progress, because finishing does not clear the
    // record.
    if (currentTour)
        host::scene::detail::PrintValue(out, currentTour->tourName);
    else
        out += "none";
}

HOST_COMPONENT(TourController);
