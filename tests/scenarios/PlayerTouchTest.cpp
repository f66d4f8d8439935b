// The player's touch and inspection commands, as a visit script gives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/scenarios/PlayerRun.h"

namespace {

using scenarios::InOrder;
using scenarios::PlayerRun;

// Writes a visit script to a file, runs the player program on it and checks the exit code and
// pieces of the printed output. Visit is the common way in; tests that need other content first
// make a changed copy of the package and hand Visit its path. Scripts and copies have fixed names
// in the working directory, so a later call replaces what an earlier one wrote, and tests sharing
// a directory must not run at once. The tests expect exit code 2 for a script with a malformed
// line, 1 for a command that fails while running and 0 for a visit that ends well.
PlayerRun Visit(const std::string& script, const std::string& package = MUSEUM_PACKAGE_DIR,
                std::map<std::string, std::string> environment = {}) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the player opens it. A named stream would still hold the text in its buffer.
    std::ofstream("visit") << script;
    return scenarios::RunPlayer({"--package", package, "--script", "visit"}, std::move(environment),
                                "/dev/null", 30);
}

// The JSON library turns a braced list into an object when its entries are all pairs that begin
// with a string, so this gives {"x": ..} and not an array.
nlohmann::json At(float x, float y, float z) {
    return {{"x", x}, {"y", y}, {"z", z}};
}

// The doubled outer braces round the component matter: the inner pair makes the component object,
// the outer one the array that holds it.
nlohmann::json Box(const std::string& name, nlohmann::json position) {
    return {{"name", name},
            {"position", std::move(position)},
            {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", At(1, 1, 1)}}}}}}};
}

// A copy of the package whose lasting objects add a main camera at the origin looking along z,
// boxes in front of it, behind it and far beside it, and a password field on the screen.
std::string PackageWithCameraAndField() {
    // The recursive copy fails on files that already exist, so what an earlier call left behind
    // has to go first.
    std::filesystem::remove_all("package");
    std::filesystem::copy(MUSEUM_PACKAGE_DIR, "package", std::filesystem::copy_options::recursive);
    nlohmann::json scene = nlohmann::json::parse(std::ifstream("package/scenes/Startup.json"));
    // This is a reference into the parsed scene, so the entries pushed below end up in the file.
    // The first root is the one the scripts address as "Systems", hence paths such as
    // Systems/Ahead.
    auto& systems = scene["objects"][0]["children"];
    systems.push_back({{"name", "Eye"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}});
    systems.push_back(Box("Ahead", At(0, 0, 5)));
    systems.push_back(Box("Right", At(1, 0, 5)));
    systems.push_back(Box("Behind", At(0, 0, -5)));
    // At depth 5 a unit is about 187 pixels wide, so x = 50 falls near pixel 960 + 9353 = 10313,
    // far beyond the 1920 of the screen, though still in front of the camera.
    systems.push_back(Box("Beside", At(50, 0, 5)));
    // The position ends up as the element's corner, not its centre: 100 200 with size 400 60 is
    // printed just so, and its centre is 300 230.
    auto rect = [](float x, float y, float w, float h) {
        return nlohmann::json{
            {"type", "RectTransform"},
            {"fields", {{"anchoredPosition", {{"x", x}, {"y", y}}}, {"sizeDelta", {{"x", w}, {"y", h}}}}}};
    };
    // The field finds the text it writes to by the reference "shown", which has to equal the id of
    // the child below. The paths in the scripts and the expected interface lines depend on these
    // names, positions and sizes.
    systems.push_back({{"name", "Form"},
                       {"components", {{{"type", "Canvas"}}}},
                       {"children",
                        {{{"name", "Password"},
                          {"layer", "UI"},
                          {"components",
                           {rect(100, 200, 400, 60),
                            {{"type", "Picture"}},
                            {{"type", "InputField"},
                             {"fields", {{"contentType", 1}, {"textComponent", {{"ref", "shown"}}}}}}}},
                          {"children",
                           {{{"name", "Shown"},
                             {"id", "shown"},
                             {"layer", "UI"},
                             {"components", {rect(0, 0, 400, 60), {{"type", "TextWidget"}}}}}}}}}}});
    std::ofstream("package/scenes/Startup.json") << scene.dump(2);
    // The path is relative, like that of the script, so it holds while the player starts in the
    // test's own working directory.
    return "package";
}

// A script on its own, and what the player tells of it.
struct Told {
    const char* script;
    // A piece looked for anywhere in the output, so a case may give just the start of a message.
    const char* told;
};

// Taking the array by reference lets the compiler find N, so a table can grow without a count to
// keep in step.
template <size_t N>
void ExpectTold(const Told (&cases)[N], int exitCode) {
    for (const Told& c : cases) {
        // A new player process runs for each case, so no finger or panel state passes from one to
        // the next.
        PlayerRun run = Visit(c.script);
        // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the script
        // in the message tells which one it was.
        EXPECT_EQ(run.exitCode, exitCode) << c.script << run.output;
        EXPECT_NE(run.output.find(c.told), std::string::npos) << c.script << run.output;
    }
}

TEST(PlayerTouch, MistakesInTouchCommandsAreToldWithTheirLine) {
    // Line numbers count from 1, as the first case shows with its mistake on the second line. A
    // negative finger or a hold of 4000 seconds is refused here as bad wording, whereas a
    // well-formed finger that is not down is a failure at run time.
    const Told cases[] = {
        {"wait 1 frame\npress 1921 10\n", "visit:2: the point 1921 10 is off the screen (1920x1080)"},
        {"move 10 -0.5 1\n", "visit:1: the point 10 -0.5 is off the screen"},
        {"press 10 10 -1\n", "visit:1: press takes a screen point and maybe a finger"},
        {"release now\n", "visit:1: release takes maybe a finger"},
        {"drag 0 0 2000 0\n", "visit:1: the point 2000 0 is off the screen"},
        {"drag 0 0 10 10 soon\n", "visit:1: drag takes two screen points, or a path and an offset"},
        {"drag Systems 10\n", "visit:1: drag takes two screen points"},
        {"hold 10 10\n", "visit:1: hold takes a screen point and a time"},
        {"hold 10 10 4000 seconds\n", "visit:1: hold takes a screen point and a time"},
        {"point 10 10 10\n", "visit:1: point takes a screen point"},
        {"tap 10\n", "visit:1: tap takes a screen point or a path"},
        {"tap 10 1100\n", "visit:1: the point 10 1100 is off the screen"},
        {"type Systems\n", "visit:1: type takes the path of an input field and a text"},
        {"scroll up\n", "visit:1: scroll takes a number of notches"},
        {"wait until Systems\n", "visit:1: wait until takes a path, \"shown\" and maybe a time"},
        {"print player now\n",
         "visit:1: print takes tree, interface, player, sounds or the path of an object"},
    };
    ExpectTold(cases, 2);
}

TEST(PlayerTouch, CommandsThatCannotBeCarriedOutFail) {
    // These lines are well formed and fail against the state of the visit. A tap presses with
    // finger 0, so it fails while that finger is held. The script starts in the menu scene, which
    // is why no player is found there.
    const Told cases[] = {
        {"release\n", "  failed: finger 0 is not down\n"},
        {"move 5 5 2\n", "  failed: finger 2 is not down\n"},
        {"press 10 10\npress 20 20\n", "  failed: finger 0 is down already\n"},
        {"press 10 10\ntap 20 20\n", "  failed: finger 0 is down already\n"},
        {"tap Systems/Nowhere\n", "  failed: no object at Systems/Nowhere\n"},
        {"tap Systems/LevelLoader/ConfirmationPanel\n",
         "  failed: Systems/LevelLoader/ConfirmationPanel is not shown\n"},
        {"tap Systems/LevelLoader\n",
         "  failed: Systems/LevelLoader is neither an interface element nor an object with a collider\n"},
        {"type Systems/LevelLoader hello\n", "  failed: Systems/LevelLoader is not an input field\n"},
        {"wait until Systems/LevelLoader/LoadingPanel shown 0.2 seconds\n",
         "  failed: Systems/LevelLoader/LoadingPanel not shown after 0.2 seconds\n"},
        {"print player\n", "  failed: no player in scene MinimapScene\n"},
        {"print Systems/Nowhere\n", "  failed: no object at Systems/Nowhere\n"},
    };
    ExpectTold(cases, 1);
}

TEST(PlayerTouch, FingersActInTheNextFrameAndStrokesStepTheirFrames) {
    // Where no finger is named, finger 0 is meant. Both fingers are lifted before the strokes,
    // since a finger that is still down would make a tap fail.
    PlayerRun run = Visit(
        "press 100 100\nmove 200 200\npress 1500 500 1\nrelease\nrelease 1\n"
        "drag 300 300 300 600 0.25 seconds\nhold 1500 500 0.2 seconds\ntap 960 540\nscroll -1\npoint 10 "
        "10\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The pieces for the drag and the hold stop before the measured length, which varies from run
    // to run.
    EXPECT_TRUE(InOrder(
        run.output,
        {"> press 100 100\n  finger 0 down at 100 100\n", "> move 200 200\n  finger 0 moved to 200 200\n",
         "> press 1500 500 1\n  finger 1 down at 1500 500\n", "> release\n  finger 0 up\n",
         "> release 1\n  finger 1 up\n", "  dragged 300 300 to 300 600 in ", "  held 1500 500 for ",
         "  tapped 960 540\n", "  scrolled -1 for one frame\n", "  pointer at 10 10\n"}))
        << run.output;
    // A quarter second at 60 frames a second, give or take the pacing, plus the press and release.
    size_t at = run.output.find("dragged 300 300 to 300 600 in ");
    // The search must succeed before the number is read: npos + 30 would wrap round to 29 and read
    // from an unrelated place.
    ASSERT_NE(at, std::string::npos);
    // 30 is the length of the text searched for, so the substring starts at the frame count; stoi
    // stops at the first character after the digits. Change both together.
    int frames = std::stoi(run.output.substr(at + 30));
    // The nominal count is 0.25 * 60 = 15 frames and 2 more, 17 in all; the wide bounds keep a
    // slow or busy machine from failing the test.
    EXPECT_GE(frames, 10) << run.output;
    EXPECT_LE(frames, 40) << run.output;
}

TEST(PlayerTouch, APressAndReleaseOnAButtonClickItOnlyOnceFramesRun) {
    const std::string panel = "Systems/LevelLoader/ConfirmationPanel";
    // Both prints are needed: the first shows the panel still open after the release, the second
    // shows it gone. The expected pieces join the heading to the line right below it, so a panel
    // still listed first would break the second match.
    PlayerRun run = Visit("invoke " + panel + " SetActive true\npress 1140 480\nrelease\nprint interface\n" +
                          "wait 2 frames\nprint interface\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The cancel button's centre; no frame ran between the release and the first print.
    EXPECT_TRUE(InOrder(run.output,
                        {"> print interface\n  interface in scene MinimapScene:\n    ConfirmationPanel at ",
                         "> wait 2 frames\n",
                         "> print interface\n  interface in scene MinimapScene:\n"
                         "    MenuUI at 0 0 size 1920 1080\n"}))
        << run.output;
}

TEST(PlayerTouch, TapsAimAtElementCentresAndCollidersThroughTheMainCamera) {
    std::string package = PackageWithCameraAndField();
    // The tap that must fail comes last, so the pieces before it show that the other commands were
    // carried out although the exit code is 1. The panel is opened first because an element that
    // is not shown cannot be tapped.
    PlayerRun run = Visit(
        "tap Systems/Ahead\ntap Systems/Right\ninvoke Systems/LevelLoader/ConfirmationPanel SetActive true\n"
        "tap Systems/LevelLoader/ConfirmationPanel/Dialog/CancelButton\nprint interface\n"
        "drag Systems/Form/Password 0 -100\n"
        "tap Systems/Behind\n",
        package);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The right box is 1 unit off the axis at depth 5: 540 / tan(30 degrees) / 5 pixels a unit.
    EXPECT_TRUE(InOrder(
        run.output, {"  tapped Systems/Ahead at 960 540\n", "  tapped Systems/Right at 1147.06 540\n",
                     // The button's own centre, and its press closes the panel.
                     "  tapped Systems/LevelLoader/ConfirmationPanel/Dialog/CancelButton at 1140 480\n",
                     "  interface in scene MinimapScene:\n    Password at ",
                     "  dragged 300 230 to 300 130 in ", "  failed: Systems/Behind is behind the camera\n"}))
        << run.output;

    run = Visit("tap Systems/Beside\n", package);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The message is checked in two halves round the computed point, so the test does not depend
    // on how such a large coordinate is printed.
    EXPECT_NE(run.output.find("  failed: Systems/Beside: the point "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" is off the screen (1920x1080)\n"), std::string::npos) << run.output;

    // From the centre at 230 an offset of -300 gives -70. The start is on the screen, so this
    // shows that the end of a path drag is checked as well.
    run = Visit("drag Systems/Form/Password 0 -300\n", package);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("  failed: the point 300 -70 is off the screen"), std::string::npos)
        << run.output;
}

TEST(PlayerTouch, APasswordTypedFromTheEnvironmentShowsOnlyAsStars) {
    std::string package = PackageWithCameraAndField();
    // The value has six characters in seven bytes, because the accented letter takes two in UTF-8.
    // Six stars therefore show that characters are counted, not bytes. The hex escape ends before
    // the t, which is no hex digit; a letter from a to f there would be swallowed by it.
    PlayerRun run =
        Visit("type Systems/Form/Password $VISIT_SECRET\nprint Systems/Form/Password\nprint interface\n",
              package, {{"VISIT_SECRET", "s3cr\xc3\xa9t"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(
        InOrder(run.output,
                {"  typed \"******\" into Systems/Form/Password\n", "  - Password layer=UI\n", "text=\"******\"",
                 "    Password at 100 200 size 400 60\n", "      Shown \"******\" at 100 200 size 400 60\n"}))
        << run.output;
    // The plain letters before the accent are enough to find a leak, however the accented one
    // might be written out.
    EXPECT_EQ(run.output.find("s3cr"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("  [TextWidget]"), std::string::npos) << "print PATH leaves the children out\n"
                                                                    << run.output;

    // Only a variable's name alone is looked up.
    run =
        Visit("type Systems/Form/Password $5 off\ntype Systems/Form/Password $VISIT_UNSET_SECRET\n", package);
    // "$5 off" is typed as it stands and also has six characters, so the stars look the same as
    // before. The exit code comes from the second command, whose variable is not set for this run.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(InOrder(run.output, {"  typed \"******\" into Systems/Form/Password\n",
                                     "  failed: the environment variable VISIT_UNSET_SECRET is not set\n"}))
        << run.output;
}

TEST(PlayerTouch, InAHallThePlayerAndItsSoundsArePrinted) {
    // The load takes frames after the invoke returns, so the script has to wait for the player
    // before it prints anything about it.
    PlayerRun run = Visit(
        "invoke Systems/LevelLoader LoadScene HallOfFame\nwait until Player shown\nprint player\n"
        "print sounds\nprint interface\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The hall's "Respawn" point.
    EXPECT_TRUE(InOrder(
        run.output,
        {"  Player shown after ", "> print player\n  player Player at 0.00 1.00 -11.00\n", "  body yaw 0.0\n",
         "  camera pitch", "  grounded", "  nearby: ", "> print sounds\n  no sounds\n",
         "> print interface\n  interface in scene HallOfFame:\n", "    MainUI at 0 0 size "}))
        << run.output;
}

// A copy of the package whose player looks through its eye camera tilted 15 degrees up and has
// every exhibit of a hall within reach of its nearby trigger.
std::string PackageWithAWalkingPlayer() {
    // This copy has the same name as the one with the camera and the field, so the two cannot be
    // used side by side.
    std::filesystem::remove_all("package");
    std::filesystem::copy(MUSEUM_PACKAGE_DIR, "package", std::filesystem::copy_options::recursive);
    nlohmann::json player = nlohmann::json::parse(std::ifstream("package/templates/Player.json"));
    // Taking each child by reference writes the changes into the tree that is saved below; a copy
    // would lose them.
    for (auto& child : player["children"]) {
        // A negative turn about x looks up, and the player prints it as a camera pitch of -15.0.
        if (child["name"] == "Eye") child["rotation"] = At(-15, 0, 0);
        // The collider is addressed by its place, so it has to remain the first component of the
        // trigger.
        if (child["name"] == "NearbyTrigger") child["components"][0]["fields"]["radius"] = 40;
    }
    std::ofstream("package/templates/Player.json") << player.dump(2);
    return "package";
}

TEST(PlayerTouch, ThePlayerShowsItsLookAndNearbyExhibitsAndTapsReachTheHallThroughItsCamera) {
    // The portrait wall is the last name in the expected nearby list, so waiting for it lets the
    // earlier exhibits arrive. The ten frames then give the player time to settle on the ground
    // and the trigger time to notice them.
    PlayerRun run = Visit(
        "invoke Systems/LevelLoader LoadScene HallOfFame\nwait until portrait_wall shown\nwait 10 frames\n"
        "print player\ntap glass_case\ntap HallOfFame/LevelExit\n",
        PackageWithAWalkingPlayer());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(InOrder(run.output,
                        {"  player Player at 0.00 0.9", "  body yaw 0.0\n  camera pitch -15.0\n  grounded yes\n",
                         // In the order they came into reach, which is the catalogue's.
                         "  nearby: glass_case, glass_case, trophy_mountain_cup, skis_victory_signed, "
                         "portrait_wall\n",
                         "  tapped glass_case at ", "  failed: HallOfFame/LevelExit is behind the camera\n"}))
        << run.output;
}

TEST(PlayerTouch, AtThePromptAPointOffTheScreenIsToldAndTheVisitGoesOn) {
    // The same mistake in a script file ends with exit code 2; typed at the prompt it is reported
    // and the next line is read, so the visit still ends with 0.
    std::ofstream("typed") << "press 5000 5\npress 5 5\nrelease\n";
    PlayerRun run = scenarios::RunPlayer({"--package", MUSEUM_PACKAGE_DIR, "--interactive"}, {}, "typed", 30);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(InOrder(run.output,
                        {"museum> press 5000 5\n  the point 5000 5 is off the screen (1920x1080)\n",
                         "museum> press 5 5\n  finger 0 down at 5 5\n", "museum> release\n  finger 0 up\n"}))
        << run.output;
}

}  // namespace
