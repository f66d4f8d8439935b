// The player program as a visitor starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/scenarios/PlayerRun.h"

namespace {

using scenarios::InOrder;
using scenarios::PlayerRun;

PlayerRun Player(const std::vector<std::string>& arguments, const std::string& input = "/dev/null",
                 unsigned limitSeconds = 60) {
    return scenarios::RunPlayer(arguments, {}, input, limitSeconds);
}

TEST(Player, LoadsThePackagedCatalogueAndPrintsTheCounts) {
    PlayerRun run = Player({"--package", MUSEUM_PACKAGE_DIR});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* list : {"elements", "artifacts", "tours", "tags", "themes", "photos", "videos", "albums",
                             "audio", "books", "files", "profiles", "quizzes", "itemsSearch"})
        EXPECT_NE(run.output.find(std::string("\n") + list + " "), std::string::npos) << list;
    EXPECT_NE(run.output.find("info: Data loading finished"), std::string::npos);
}

TEST(Player, BrokenCatalogueIsReportedAndTheLoadStillFinishes) {
    std::filesystem::remove_all("package");
    std::filesystem::copy(MUSEUM_PACKAGE_DIR, "package", std::filesystem::copy_options::recursive);
    std::ofstream("package/db_local.json") << "{\"tours\": [";
    PlayerRun run = Player({"--package", "package"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("error: Error reading the DB file"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("elements     0"), std::string::npos) << run.output;
}

TEST(Player, PlaysTheMainRoadFromTheMenuIntoAHallAndBack) {
    PlayerRun run =
        Player({"--package", MUSEUM_PACKAGE_DIR, "--script", MUSEUM_PACKAGE_DIR "/visits/main-road.visit"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(InOrder(
        run.output,
        {"scene Startup\n", "info: Data loading finished", "scene MinimapScene\n",
         // The model under the pointer highlights its button.
         "> point Minimap/HallModels/HallOfFame\n", "> print MenuUI/HallOfFameButton\n",
         " pictureScale=1.3 titleBold=true\n", "> tap MenuUI/HallOfFameButton\n",
         "  tapped MenuUI/HallOfFameButton at ", "scene HallOfFame\n", "  waited 60 frames; scene HallOfFame\n",
         "ran object.SetActive(false) on Systems/LevelLoader/MainUI/Hub/TutorialPanel\n", "  grounded yes\n", "> tap HallOfFame/TVScreen\n",
         "  tapped Systems/LevelLoader/MainUI/Hub/LibraryPanel/Items/Content/Item301 at ",
         "  tapped Systems/LevelLoader/MainUI/Hub/LibraryPanel/CloseButton at ", "> tap trophy_mountain_cup\n",
         "  interface in scene HallOfFame:\n    MainUI at 0 0 size 1920 1080\n",
         "          CommentsButton at ", "  hub panel: ExhibitPanel\n",
         "  tapped Systems/LevelLoader/MainUI/MenuBar/QuizButton at ",
         "> tap Systems/LevelLoader/MainUI/MenuBar/MenuButton\n", "scene MinimapScene\n", "> quit\n"}))
        << run.output;
    EXPECT_EQ(run.output.find("error: "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("failed: "), std::string::npos) << run.output;
}

TEST(Player, VisitScriptMistakesAreToldWithTheirLine) {
    struct Case {
        const char* script;
        int exitCode;
        const char* told;
    };
    const Case cases[] = {
        {"wait 2 frames\n\n# a comment\nwalk north\n", 2,
         "visit:4: unknown command walk (wait, invoke, press, move, release, drag, point, hold, tap, key, "
         "type, "
         "scroll, pick-picture, lowmemory, print, quit)"},
        {"wait soon\n", 2, "visit:1: wait takes a count of frames or seconds"},
        {"key Hyper\n", 2, "visit:1: key takes the name of a key or a button"},
        {"wait inf seconds\n", 2, "visit:1: wait takes a count of frames or seconds"},
        {"wait 2 frames\nwait 100001 frames\n", 2,
         "visit:2: wait takes at most 100000 frames or 3600 seconds"},
        {"wait 3600.5 seconds\n", 2, "visit:1: wait takes at most 100000 frames or 3600 seconds"},
        {"invoke Systems/LevelLoader\n", 2, "visit:1: invoke takes a path, an operation"},
        {"invoke Systems/Nowhere LoadMenu\nquit\n", 1, "  failed: no object at Systems/Nowhere\n"},
        {"invoke Systems/LevelLoader LoadMenu now\n", 1, "  failed: LoadMenu takes nothing, not \"now\"\n"},
        {"invoke Systems/LevelLoader LoadScene\n", 1, "  failed: LoadScene takes a text\n"},
        {"invoke Systems/LevelLoader/LoadingPanel/LoadingBar SetValue 0.25\nprint interface\n", 0,
         "  ran Slider.SetValue(0.25) on Systems/LevelLoader/LoadingPanel/LoadingBar\n"},
    };
    for (const Case& c : cases) {
        std::ofstream("visit") << c.script;
        // Each case takes a second at most; one that runs on is ended and fails here.
        PlayerRun run = Player({"--package", MUSEUM_PACKAGE_DIR, "--script", "visit"}, "/dev/null", 20);
        EXPECT_NE(run.exitCode, -1) << c.script << "the player ran on and was ended\n" << run.output;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.output;
        EXPECT_NE(run.output.find(c.told), std::string::npos) << c.script << run.output;
    }
}

TEST(Player, AVisitSwitchesTheInterfaceToGermanAndTheNextStartKeepsIt) {
    const std::string panel = "Systems/LevelLoader/ConfirmationPanel";
    std::ofstream("german") << "invoke " << panel << " SetActive true\nprint interface\n"
                            << "invoke " << panel << "/Dialog/Question SetLanguage de\nprint interface\n";
    PlayerRun run = Player({"--package", MUSEUM_PACKAGE_DIR, "--script", "german"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(
        InOrder(run.output, {"Question \"Leave this hall?\"", "Label \"Yes\"", "Label \"No\"",
                             "ran LocalizedItem.SetLanguage(\"de\") on " + panel + "/Dialog/Question\n",
                             "Question \"Diese Halle verlassen?\"", "Label \"Ja\"", "Label \"Nein\""}))
        << run.output;

    // The language is stored: the next start shows German at once; back to English for the others.
    std::ofstream("english") << "invoke " << panel << " SetActive true\nprint interface\n"
                             << "invoke " << panel << "/Dialog/Question SetLanguage en\nprint interface\n";
    run = Player({"--package", MUSEUM_PACKAGE_DIR, "--script", "english"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(InOrder(run.output, {"Question \"Diese Halle verlassen?\"", "Question \"Leave this hall?\""}))
        << run.output;
}

TEST(Player, InteractiveCommandsAreTheScriptCommandsAndEndWithTheInput) {
    std::ofstream("typed")
        << "lowmemory\nprint\ninvoke Systems/LevelLoader LoadScene Track\nwait 40 frames\n";
    PlayerRun run = Player({"--package", MUSEUM_PACKAGE_DIR, "--interactive"}, "typed");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(InOrder(
        run.output,
        {"museum> lowmemory\n  low-memory signal raised\n",
         "museum> print\n  print takes tree, interface, player, sounds or the path of an object\n",
         "ran LevelLoader.LoadScene(\"Track\")", "scene Track\n", "  waited 40 frames; scene Track\n"}))
        << run.output;
}

TEST(Player, AtATerminalThePlainRunTakesCommandsAtThePrompt) {
    PlayerRun run =
        scenarios::RunPlayerAtTerminal({"--package", MUSEUM_PACKAGE_DIR}, "print interface\nquit\n", 20);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(InOrder(run.output,
                        {"scene MinimapScene\n",
                         "reading visit commands from standard input (wait, invoke, press, move, release, "
                         "drag, point, hold, tap, key, type, scroll, pick-picture, lowmemory, print, quit); "
                         "Ctrl-D ends\n",
                         "museum> ", "  interface in scene MinimapScene:\n", "museum> ", "  quitting\n"}))
        << run.output;
}

TEST(Player, EndsWithTheFrameInWhichTheAppQuits) {
    const std::string package = MUSEUM_PACKAGE_DIR;  // the back button (Escape) quits, anywhere
    std::ofstream("visit") << "key A\nkey Escape\nwait 30 frames\n";
    PlayerRun run = Player({"--package", package, "--script", "visit"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(
        InOrder(run.output, {"> key A\n", "pressed A for one frame\n", "> key Escape\n", "the app quit\n"}))
        << run.output;
    EXPECT_EQ(run.output.find("pressed Escape"), std::string::npos) << "the quit ends the frame's command\n"
                                                                    << run.output;
    EXPECT_EQ(run.output.find("> wait 30 frames"), std::string::npos) << "nothing runs after the quit\n"
                                                                      << run.output;

    // At the prompt too: the rest of the input is not read.
    std::ofstream("typed") << "key Escape\nprint interface\n";
    run = Player({"--package", package, "--interactive"}, "typed");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(InOrder(run.output, {"museum> key Escape\n", "the app quit\n"})) << run.output;
    EXPECT_EQ(run.output.find("interface in scene"), std::string::npos) << run.output;
}

TEST(Player, BadOptionsGetUsageAndExitTwo) {
    const std::vector<std::vector<std::string>> bads = {
        {"--bogus"},
        {"--data-source", "ftp"},
        {"--server", "file:///etc/passwd"},
        {"--package", "/no/such/dir"},
        {"--script", "/no/such.visit"},
        {"--interactive", "--script", MUSEUM_PACKAGE_DIR "/visits/main-road.visit"}};
    for (const auto& bad : bads) {
        PlayerRun run = Player(bad);
        EXPECT_EQ(run.exitCode, 2) << bad[0] << "\n" << run.output;
        EXPECT_NE(run.output.find("Usage:"), std::string::npos) << bad[0];
    }
}

}  // namespace
