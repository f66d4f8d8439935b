// Guided tours on the real package: the guide's tap opens the tour list, a row starts a tour in
// the hall the visitor stands in or loads the tour's hall first, the guide walks from stop to stop
// with the player following and facing it, the tour panel's buttons move the tour on, and the
// tour ends on the completion binding.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "content/Constants.h"
#include "content/DataManager.h"
#include "content/LocalizationText.h"
#include "content/EventManager.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshObstacle.h"
#include "host/ui/Picture.h"
#include "tests/scenarios/PlayerRun.h"
#include "tests/support/AppHost.h"
#include "tests/support/Visitor.h"
#include "ui/tour/TourCompletion.h"
#include "ui/tour/UITourItem.h"
#include "ui/tour/UITourPanel.h"
#include "world/tours/AICharacterControl.h"
#include "world/exhibits/Exhibit.h"
#include "world/tours/Guide.h"
#include "world/hub/HubPanels.h"
#include "world/hub/LevelController.h"
#include "world/exhibits/Tablet.h"
#include "world/tours/TourCharacterController.h"
#include "world/tours/TourController.h"

namespace {

using host::NavMeshAgent;
using host::Vector3;

constexpr const char* AUDIO = "info: AUDIO PLAYED";
constexpr int WALK_FRAMES = 1500;  // 25 s: the longest walk between two stops takes far less

class TourScenario : public testsupport::AppTest {
protected:
    TourScenario() {
        TourController::ResetClassState();
        TourCompletion::ResetClassState();
    }
    ~TourScenario() override {
        HubPanels::openExhibit = nullptr;
        TourCompletion::ResetClassState();
    }

    void EnterHall(const std::string& hall) {
        BootToMenu();
        ASSERT_FALSE(HasFatalFailure());
        LoadAndWait(hall);
        ASSERT_TRUE(TourController::instance);
        ASSERT_TRUE(Controller().tourGuide) << hall << " has no guide";
        // Opened exhibits are recorded: this build has no exhibit panel of its own.
        HubPanels::openExhibit = [this](host::Object&, std::shared_ptr<DBExhibit> exhibit, bool tourExhibit) {
            opened.emplace_back(exhibit->id, tourExhibit);
        };
    }
    TourController& Controller() { return *TourController::instance; }
    LevelController& Hub() { return *LevelController::instance; }
    UITourPanel& Panel() { return *Hub().tourPanel->GetComponent<UITourPanel>(); }
    host::Object& Button(const char* name) { return *Hub().tourPanel->FindChild(name); }
    Vector3 GuideAt() { return Controller().tourGuide->GetTransform().Position(); }
    host::Object& Player() { return *host->FindWithTag(Constants::PLAYER_TAG); }
    size_t Narrations() const { return log->Count(AUDIO); }

    void TapGuide() { Controller().tourGuide->GetComponent<Guide>()->OnTap(); }
    // Closes the guide video when it shows, then taps the row of the tour with that id.
    void PickTour(int tourId) {
        testsupport::Visitor visitor(*host, FRAME);
        if (Hub().guideVideoPanel->ActiveSelf())
            visitor.Tap(*Hub().guideVideoPanel->FindChild("CloseButton"));
        for (auto* row : Hub().tourListPanel->GetComponentsInChildren<UITourItem>())
            if (row->tour && row->tour->id == tourId) return visitor.Tap(*row);
        ADD_FAILURE() << "no row for tour " << tourId;
    }
    void Tap(host::Object& element) { testsupport::Visitor(*host, FRAME).Tap(element); }
    // Frames until the guide has stopped and the player waits beside it, narrating.
    // The player's agent and obstacle are never on together.
    void WalkToStop(size_t narrations) {
        auto* agent = Player().GetComponent<NavMeshAgent>();
        auto* obstacle = Player().GetComponent<host::NavMeshObstacle>();
        bool together = false;
        ASSERT_TRUE(StepUntil(
            [&] {
                together = together || (agent->IsEnabled() && obstacle->IsEnabled());
                return Narrations() == narrations;
            },
            WALK_FRAMES))
            << "narrations " << Narrations() << " at step " << Controller().currentStep;
        EXPECT_FALSE(together);
        EXPECT_TRUE(obstacle->IsEnabled()) << "the waiting player is an obstacle";
    }
    void ExpectAtStop(Vector3 place) {
        auto* guideAgent = Controller().tourGuide->GetComponent<NavMeshAgent>();
        auto* playerAgent = Player().GetComponent<NavMeshAgent>();
        EXPECT_LE(NavMeshAgent::FloorDistance(GuideAt(), place), guideAgent->stoppingDistance);
        EXPECT_LE(NavMeshAgent::FloorDistance(Player().GetTransform().Position(), GuideAt()),
                  playerAgent->stoppingDistance);
        // The player faces the guide.
        Vector3 toGuide = GuideAt() - Player().GetTransform().Position();
        toGuide.y = 0;
        EXPECT_GT(Vector3::Dot(Player().GetTransform().Forward(), toGuide.Normalized()), 0.95f);
    }
    Vector3 RecordPlace(int exhibitId) { return DataManager::instance->GetExhibitById(exhibitId)->position; }

    std::vector<std::pair<int, bool>> opened;
};

TEST_F(TourScenario, ATourInTheHallTheVisitorStandsInRunsFromTheGuidesTapToItsEnd) {
    EnterHall("SecretHall");
    ASSERT_FALSE(HasFatalFailure());
    // Stop 1 has a guide point of its own; the others are presented from their records' places.
    const Vector3 guidePoint{-3.5f, 0, -6.5f};
    Loader().GetLoadedExhibit(111)->guidePoint = guidePoint;

    TapGuide();
    StepFrames(1);
    EXPECT_EQ(Hub().OpenPanel(), Hub().tourListPanel.Get());
    EXPECT_TRUE(Hub().guideVideoPanel->ActiveSelf());
    EXPECT_EQ(Hub().tourListPanel->GetComponentsInChildren<UITourItem>().size(), 6u) << "every hall's tours";
    int completions = 0;
    TourCompletion::showCompletionPanel = [&] { ++completions; };
    PickTour(3);
    ASSERT_TRUE(Controller().tourInProgress);
    EXPECT_EQ(Hub().OpenPanel(), Hub().tourPanel.Get()) << "the list goes when the tour starts";
    EXPECT_EQ(Player().GetComponent<TourCharacterController>()->target.Get(), Controller().tourGuide.Get());

    // The tour gate: hall taps and the guide open nothing.
    host->FindObjectOfType<Tablet>()->OnTap();
    host->FindObjectOfType<Exhibit>()->OpenExhibit();
    TapGuide();
    StepFrames(1);
    EXPECT_EQ(Hub().OpenPanel(), Hub().tourPanel.Get());
    EXPECT_TRUE(opened.empty());

    WalkToStop(1);  // the introduction, where the guide stands
    StepFrames(60);
    EXPECT_EQ(Narrations(), 1u) << "once per stop";

    Tap(Button("NextButton"));
    EXPECT_TRUE(opened.empty()) << "the introduction has no exhibit";
    WalkToStop(2);
    ExpectAtStop(guidePoint);

    // Next opens the stop's exhibit through the gate; pause twice resumes.
    Tap(Button("NextButton"));
    EXPECT_EQ(opened, (std::vector<std::pair<int, bool>>{{111, true}}));
    StepFrames(10);
    Tap(Button("PauseButton"));
    const Vector3 paused = GuideAt();
    StepFrames(60);
    EXPECT_EQ(GuideAt(), paused);
    Tap(Button("PauseButton"));
    StepFrames(10);
    EXPECT_GT(NavMeshAgent::FloorDistance(GuideAt(), paused), 0.1f);
    WalkToStop(3);
    ExpectAtStop(RecordPlace(113));

    Tap(Button("NextButton"));
    WalkToStop(4);
    ExpectAtStop(RecordPlace(112));
    Tap(Button("NextButton"));
    EXPECT_EQ(opened.back(), (std::pair<int, bool>{112, true}));
    EXPECT_TRUE(Panel().tourCompleted);
    EXPECT_TRUE(Controller().tourInProgress) << "the last exhibit is still open";
    EXPECT_EQ(completions, 0);

    // Closing the last exhibit shows the panel again: the tour ends as completed.
    Hub().tourPanel->SetActive(false);
    Hub().tourPanel->SetActive(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Controller().tourInProgress);
    EXPECT_FALSE(Hub().tourPanel->ActiveSelf());
    StepFrames(120);
    EXPECT_EQ(Narrations(), 4u);
    // The player is released: a step away from the guide is not walked back.
    EXPECT_FALSE(Player().GetComponent<TourCharacterController>()->target);
    Vector3 away = Player().GetTransform().Position() - GuideAt();
    away.y = 0;
    Player().GetTransform().SetPosition(Player().GetTransform().Position() + away.Normalized() * 1.5f);
    StepFrames(120);
    EXPECT_GT(NavMeshAgent::FloorDistance(Player().GetTransform().Position(), GuideAt()), 3);
    // After the tour the hall's taps count again.
    host->FindObjectOfType<Tablet>()->OnTap();
    EXPECT_EQ(Hub().OpenPanel(), Hub().exhibitListPanel.Get());
}

TEST_F(TourScenario, EveryPackagedTourRunsToItsEnd) {
    BootToMenu();
    ASSERT_FALSE(HasFatalFailure());
    HubPanels::openExhibit = [this](host::Object&, std::shared_ptr<DBExhibit> exhibit, bool tourExhibit) {
        opened.emplace_back(exhibit->id, tourExhibit);
    };
    int completions = 0;
    TourCompletion::showCompletionPanel = [&] { ++completions; };
    // A hall's tours one after another: the next starts where the last one left guide and player.
    List<DBTour> tours = DataManager::instance->GetTours(-1);
    std::stable_sort(tours.begin(), tours.end(),
                     [](const auto& a, const auto& b) { return a->sceneId < b->sceneId; });
    for (const auto& tour : tours) {
        SCOPED_TRACE(tour->tourName);
        Controller().StartTour(tour);
        ASSERT_TRUE(StepUntil([&] { return Controller().tourInProgress; }));
        opened.clear();
        // The introduction, then every stop: the guide stops there and the player beside it.
        for (int step = -1; step < static_cast<int>(tour->tourExhibits.size()); ++step) {
            const size_t narrations = Narrations();
            ASSERT_TRUE(StepUntil([&] { return Narrations() > narrations; }, WALK_FRAMES))
                << "stalled on the way to stop " << step + 1 << ", the player at "
                << Player().GetTransform().Position().x << " " << Player().GetTransform().Position().z;
            Panel().NextStep();
        }
        EXPECT_EQ(opened.size(), tour->tourExhibits.size());
        ASSERT_TRUE(Panel().tourCompleted);
        Hub().tourPanel->SetActive(false);
        Hub().tourPanel->SetActive(true);
        EXPECT_FALSE(Controller().tourInProgress);
    }
    EXPECT_EQ(completions, static_cast<int>(tours.size()));
}

TEST_F(TourScenario, TheGuideWearsLongHairInTheHouseOfOriginsOnly) {
    EnterHall("HouseOfOrigins");
    ASSERT_FALSE(HasFatalFailure());
    auto* guide = Controller().tourGuide->GetComponent<Guide>();
    EXPECT_TRUE(guide->longHair->ActiveSelf());
    EXPECT_FALSE(guide->shortHair->ActiveSelf());
    // Standing, with no tour, the guide turns to face the player.
    StepFrames(120);
    Vector3 toPlayer = Player().GetTransform().Position() - GuideAt();
    toPlayer.y = 0;
    EXPECT_GT(Vector3::Dot(Controller().tourGuide->GetTransform().Forward(), toPlayer.Normalized()), 0.99f);
    LoadAndWait("SecretHall");
    guide = Controller().tourGuide->GetComponent<Guide>();
    EXPECT_FALSE(guide->longHair->ActiveSelf());
    EXPECT_TRUE(guide->shortHair->ActiveSelf());
}

TEST_F(TourScenario, ATourOfAnotherHallLoadsThatHallFirstAndRunsThere) {
    EnterHall("HallOfFame");
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> seen;
    int tag = 0;
    EventManager::StartListening(Constants::LEVEL_LOAD_EVENT, EventManager::Listener(&tag, "seen", [&] {
                                     seen.push_back("load from " + ActiveScene());
                                 }));
    Panel().startTourEvent.AddListener([&] { seen.push_back("panel in " + ActiveScene()); });

    TapGuide();
    StepFrames(1);
    PickTour(3);
    ASSERT_TRUE(StepUntil([&] { return Controller().tourInProgress; }));
    EXPECT_EQ(ActiveScene(), "SecretHall");
    EXPECT_EQ(seen, (std::vector<std::string>{"load from HallOfFame", "panel in SecretHall"}));
    // The new hall's guide and player.
    auto* follower = Player().GetComponent<TourCharacterController>();
    EXPECT_EQ(follower->target.Get(), Controller().tourGuide.Get());
    EXPECT_EQ(Controller().tourGuide->GetScene(), &host->ActiveScene());

    WalkToStop(1);
    // Sent on while the panel is hidden (an exhibit over it), the guide waits until the panel is
    // shown itself, whatever its parents.
    const Vector3 waiting = GuideAt();
    Hub().OpenExhibitPanel();
    ASSERT_FALSE(Hub().tourPanel->ActiveSelf());
    Panel().NextStep();
    StepFrames(60);
    EXPECT_EQ(GuideAt(), waiting);
    Hub().tourPanel->Parent()->SetActive(false);
    Hub().exhibitListPanel->SetActive(false);
    Hub().tourPanel->SetActive(true);
    StepFrames(30);
    EXPECT_GT(NavMeshAgent::FloorDistance(GuideAt(), waiting), 0.1f);
    Hub().tourPanel->Parent()->SetActive(true);
    WalkToStop(2);
    ExpectAtStop(RecordPlace(111));
    // Paused, then closed: the tour ends early and the player is released.
    Tap(Button("NextButton"));
    StepFrames(10);
    Tap(Button("PauseButton"));
    Tap(Button("CloseButton"));
    EXPECT_FALSE(Controller().tourInProgress);
    EXPECT_FALSE(Hub().tourPanel->ActiveSelf());
    EXPECT_FALSE(Controller().guideAiControl->IsMoving());
    EXPECT_FALSE(follower->target);

    // The next tour in this hall starts with a walking guide.
    TapGuide();
    StepFrames(1);
    PickTour(3);
    ASSERT_TRUE(Controller().tourInProgress);
    EXPECT_FALSE(Controller().tourGuide->GetComponent<NavMeshAgent>()->IsStopped());
    Tap(Button("NextButton"));
    Tap(Button("NextButton"));  // on to stop 2, away from where the guide was paused
    const Vector3 start = GuideAt();
    StepFrames(30);
    EXPECT_GT(NavMeshAgent::FloorDistance(GuideAt(), start), 0.5f);
}

TEST_F(TourScenario, TheRowsShowRatingsAndThePanelMarksItsStepsAndWalksBack) {
    EnterHall("SecretHall");
    ASSERT_FALSE(HasFatalFailure());
    // Halves round to the even neighbour; every star up to that index is lit.
    EXPECT_EQ(UITourItem::LitUpTo(2.5f), 2);
    EXPECT_EQ(UITourItem::LitUpTo(3.5f), 4);
    EXPECT_EQ(UITourItem::LitUpTo(0), 0);
    // Ratings out of int's range saturate; NaN lights as 0.
    EXPECT_EQ(UITourItem::LitUpTo(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(UITourItem::LitUpTo(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(UITourItem::LitUpTo(std::numeric_limits<float>::quiet_NaN()), 0);
    TapGuide();
    StepFrames(1);
    for (auto* row : Hub().tourListPanel->GetComponentsInChildren<UITourItem>()) {
        std::string lit;
        for (auto& star : row->starImages) lit += star->sprite == row->activeRating ? '*' : '.';
        if (row->tour->id == 6) {
            EXPECT_EQ(lit, "***..") << "a rating of 2.5";
        } else if (row->tour->id == 1) {
            EXPECT_EQ(lit, "*****") << "a rating of 4.25";
        }
    }
    PickTour(3);
    ASSERT_TRUE(Controller().tourInProgress);
    UITourPanel& panel = Panel();
    ASSERT_EQ(panel.StepMarks().size(), 4u) << "the introduction and three stops";
    auto colours = [&] {
        std::string out;
        for (auto& mark : panel.StepMarks())
            out += mark->GetComponent<host::Picture>()->color == panel.activeStepColor ? 'A' : 'i';
        return out;
    };
    EXPECT_EQ(colours(), "Aiii");
    EXPECT_EQ(panel.exhibitText->text, "Start the tour");
    Tap(Button("PreviousButton"));
    EXPECT_EQ(panel.currentStep, -1) << "the introduction stays";
    Tap(Button("NextButton"));
    Tap(Button("NextButton"));
    EXPECT_EQ(colours(), "iiAi");
    EXPECT_EQ(panel.exhibitText->text, "Exhibit 2");
    // A language switch retitles the stop shown.
    LocalizationText::SetLanguage("de");
    EXPECT_EQ(panel.exhibitText->text, "Exponat 2");
    LocalizationText::SetLanguage("en");
    EXPECT_EQ(panel.exhibitText->text, "Exhibit 2");
    EXPECT_EQ(panel.tourDescription->text, Controller().currentTour->tourExhibits[1].description);
    StepFrames(1);
    EXPECT_EQ(Controller().currentStep, 1);
    // A step past the last stop leaves the controller's step as it is.
    Controller().SetTourStep(3);
    EXPECT_EQ(Controller().currentStep, 1);

    Tap(Button("NextButton"));
    Tap(Button("NextButton"));
    ASSERT_TRUE(panel.tourCompleted);
    Tap(Button("PreviousButton"));
    EXPECT_EQ(panel.currentStep, 1);
    EXPECT_TRUE(panel.tourCompleted) << "walking back does not undo the completion";
    int completions = 0;
    TourCompletion::showCompletionPanel = [&] { ++completions; };
    Hub().tourPanel->SetActive(false);
    Hub().tourPanel->SetActive(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Controller().tourInProgress);
}

TEST_F(TourScenario, AStopWhoseExhibitIsNotInTheStoreLeavesTheGuideWhereItIs) {
    EnterHall("SecretHall");
    ASSERT_FALSE(HasFatalFailure());
    auto tour = std::make_shared<DBTour>();
    tour->id = 99;
    tour->sceneId = Loader().GetCurrentSceneId();
    tour->tourName = "Missing";
    tour->tourExhibits = {TourItem{9999, "", "gone"}};
    Controller().StartTour(tour);
    ASSERT_TRUE(Controller().tourInProgress);
    StepFrames(30);
    const Vector3 before = GuideAt();
    Tap(Button("NextButton"));
    StepFrames(120);
    EXPECT_EQ(GuideAt(), before);
    EXPECT_TRUE(log->Contains("warning: Exhibit 9999 of the tour is nowhere: the guide stays"));
    Tap(Button("NextButton"));
    EXPECT_TRUE(opened.empty()) << "an exhibit the store does not hold opens nothing";
    EXPECT_TRUE(Panel().tourCompleted);
}

TEST_F(TourScenario, AHallWithoutAGuidePointOrWithoutATableRowRefusesItsTours) {
    EnterHall("SecretHall");
    ASSERT_FALSE(HasFatalFailure());
    host::Destroy(host->FindWithTag(Constants::GUIDE_POINT_TAG));
    StepFrames(1);
    Controller().LoadGuide();
    EXPECT_FALSE(Controller().tourGuide);
    Controller().StartTour(DataManager::instance->GetTours(Loader().GetCurrentSceneId()).front());
    StepFrames(1);
    EXPECT_FALSE(Controller().tourInProgress);
    EXPECT_FALSE(Hub().tourPanel->ActiveSelf());
    EXPECT_TRUE(log->Contains("warning: Tour Behind Closed Doors is refused: there is no guide to follow"));
    // A tour of a hall the scene table does not know is refused before anything is loaded.
    auto unknown = std::make_shared<DBTour>(*Controller().currentTour);
    unknown->sceneId = 42;
    Controller().StartTour(unknown);
    StepFrames(1);
    EXPECT_EQ(ActiveScene(), "SecretHall");
    EXPECT_FALSE(Controller().tourInProgress);
    EXPECT_TRUE(log->Contains(
        "warning: Tour Behind Closed Doors is refused: its hall 42 has no row in the scene table"));
    // Taps count: no tour is in progress.
    host->FindObjectOfType<Tablet>()->OnTap();
    EXPECT_EQ(Hub().OpenPanel(), Hub().exhibitListPanel.Get());
}

// The player: the guide video shows with the first tour list only, across a restart; the whole
// tour visit of the package runs across two halls.
scenarios::PlayerRun Visit(const std::string& script) {
    std::ofstream("visit") << script;
    return scenarios::RunPlayer({"--package", MUSEUM_PACKAGE_DIR, "--script", "visit"}, {}, "/dev/null", 60);
}

TEST(TourPlayer, TheGuideVideoShowsWithTheFirstTourListOnlyAcrossARestart) {
    const std::string toTheGuide =
        "invoke Systems/LevelLoader LoadScene HallOfFame\n"
        "wait until portrait_wall shown\n"
        "drag 1300 500 1600 500 0.5 seconds\n"
        "tap Guide\n"
        "wait 1 frames\n"
        "print interface\n";
    scenarios::PlayerRun first =
        Visit(toTheGuide + "tap Systems/LevelLoader/MainUI/Hub/TourListPanel/CloseButton\n" +
              "tap Guide\nwait 1 frames\nprint interface\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(scenarios::InOrder(
        first.output, {"> tap Guide", "        GuideVideoPanel at ", "  hub panel: TourListPanel\n",
                       "> tap Guide", "  hub panel: TourListPanel\n"}))
        << first.output;
    const size_t second = first.output.rfind("> tap Guide");
    EXPECT_EQ(first.output.find("GuideVideoPanel at ", second), std::string::npos) << first.output;

    scenarios::PlayerRun again = Visit(toTheGuide);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("  hub panel: TourListPanel\n"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("GuideVideoPanel at "), std::string::npos) << again.output;
}

TEST(TourPlayer, TheTourVisitRunsAWholeTourAcrossTwoHalls) {
    scenarios::PlayerRun run = scenarios::RunPlayer(
        {"--package", MUSEUM_PACKAGE_DIR, "--script", MUSEUM_PACKAGE_DIR "/visits/tour.visit"}, {},
        "/dev/null", 90);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(scenarios::InOrder(
        run.output, {"scene HallOfFame", "> tap Guide", "  hub panel: TourListPanel\n", "scene SecretHall",
                     "  tour \"Behind Closed Doors\" in progress, introduction\n", AUDIO,
                     "stop 1 of 3, exhibit 111", AUDIO, "stop 2 of 3, exhibit 113", AUDIO,
                     "stop 3 of 3, exhibit 112", AUDIO,
                     "  tour: none in progress\n", "  hub panel: TourCompletedPanel\n"}))
        << run.output;
    size_t narrations = 0;
    for (size_t at = run.output.find(AUDIO); at != std::string::npos; at = run.output.find(AUDIO, at + 1))
        ++narrations;
    EXPECT_EQ(narrations, 4u) << run.output;
}

}  // namespace
