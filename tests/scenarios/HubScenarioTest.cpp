// The panel hub in the real package: the first-run tutorial on the first hall visit only, kept
// across a restart, and the hall's TV screen and tablet opening the library and the exhibit list.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/scenarios/PlayerRun.h"

namespace {

using scenarios::InOrder;
using scenarios::PlayerRun;

// Each test writes a visit script, has the player run it in a process of its own and reads the
// hub's state from the printouts, in the order of the echoed commands. The script file is
// overwritten by each call and is closed before the player starts. What one run leaves for the
// next is therefore in the stored preferences, which the tutorial test relies on.
PlayerRun Visit(const std::string& script) {
    std::ofstream("visit") << script;
    return scenarios::RunPlayer({"--package", MUSEUM_PACKAGE_DIR, "--script", "visit"}, {}, "/dev/null", 60);
}

// The first run never closes the tutorial, so it is still the hub's panel in the second hall;
// having been shown is enough to keep it away after the restart.
TEST(HubScenario, TheTutorialShowsOnTheFirstHallVisitOnly) {
    // Ends with a printout, so it serves as a whole visit and as the start of a longer one.
    const std::string hall =
        "invoke Systems/LevelLoader LoadScene HallOfFame\n"
        "wait until HallOfFame/Respawn shown\n"
        "wait 2 frames\n"
        "print interface\n";
    PlayerRun first = Visit(hall +
                            "invoke Systems/LevelLoader LoadScene SecretHall\n"
                            "wait until SecretHall/Respawn shown\n"
                            "wait 2 frames\n"
                            "print interface\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(InOrder(first.output, {"        TutorialPanel at ", "  hub panel: TutorialPanel\n",
                                       "scene SecretHall", "  hub panel: TutorialPanel\n"}))
        << first.output;

    // The player starts again with the same stored preferences.
    PlayerRun again = Visit(hall);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    // This line proves that the hub was printed; without it the absence checked next would also
    // hold for a run that printed nothing.
    EXPECT_NE(again.output.find("  hub panel: none\n"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("TutorialPanel"), std::string::npos) << again.output;
}

// The tablet is tapped twice with the same command: under the open library the panel stays, and
// after its Close the exhibit list opens.
TEST(HubScenario, TheTVScreenAndTheTabletOpenTheirPanelsOneAtATime) {
    PlayerRun run = Visit(
        "invoke Systems/LevelLoader LoadScene HallOfFame\n"
        "wait until portrait_wall shown\n"
        "tap HallOfFame/TVScreen\n"
        "wait 1 frames\n"
        "print interface\n"
        // The library holds the screen: the tablet behind it takes no tap.
        "tap HallOfFame/Tablet\n"
        "wait 1 frames\n"
        "print interface\n"
        "tap Systems/LevelLoader/MainUI/Hub/LibraryPanel/CloseButton\n"
        "tap HallOfFame/Tablet\n"
        "wait 1 frames\n"
        "print interface\n"
        "invoke Systems/LevelLoader LoadMenu\n"
        "wait 30 frames\n"
        "print interface\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The repeated entries matter, as each stands for a later printout. The closing scene entry
    // also supports the check below: were that scene never named, the search would start past the
    // end and find nothing.
    EXPECT_TRUE(InOrder(
        run.output, {"> tap HallOfFame/TVScreen", "        LibraryPanel at ", "  hub panel: LibraryPanel\n",
                     "> tap HallOfFame/Tablet", "  hub panel: LibraryPanel\n", "CloseButton\n",
                     "> tap HallOfFame/Tablet", "        ExhibitListPanel at ",
                     "  hub panel: ExhibitListPanel\n", "scene MinimapScene"}))
        << run.output;
    // Outside the halls the interface root is hidden, and with it the hub.
    EXPECT_EQ(run.output.find("hub panel", run.output.rfind("scene MinimapScene")), std::string::npos)
        << run.output;
}

// The drag alone closes the tutorial, with no tap on the panel. One tap on the sound button is
// enough to change its picture, and the menu button leaves the hall.
TEST(HubScenario, ADragClosesTheTutorialAndTheMenuBarSwitchesAndLeads) {
    PlayerRun run = Visit(
        "invoke Systems/LevelLoader LoadScene HallOfFame\n"
        "wait until HallOfFame/Respawn shown\n"
        "wait 2 frames\n"
        "drag 300 200 300 800 0.5 seconds\n"
        "wait 1 frames\n"
        "print interface\n"
        "tap Systems/LevelLoader/MainUI/MenuBar/SoundButton\n"
        "print Systems/LevelLoader/MainUI/MenuBar/SoundButton\n"
        "tap Systems/LevelLoader/MainUI/MenuBar/MenuButton\n"
        "wait 30 frames\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The scene is looked for after the echo of the menu button's tap, so an earlier mention of it
    // does not count.
    EXPECT_TRUE(InOrder(run.output,
                        {"  dragged 300 200 to 300 800", "  hub panel: none\n", "sprite=Sprite \"SoundOff\"",
                         "> tap Systems/LevelLoader/MainUI/MenuBar/MenuButton", "scene MinimapScene"}))
        << run.output;
}

}  // namespace
