// The exhibit panel and the exhibit list in the real package, as assets/visits/exhibit.visit
// plays them: an exhibit tapped in the Hall of Fame, its tabs and its Close, then the tablet's
// list narrowed to the hall and an exhibit opened from it.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/PlayerRun.h"

namespace {

using scenarios::InOrder;
using scenarios::PlayerRun;

// The output from the echo of `command` up to the next command's echo.
std::string After(const std::string& output, const std::string& command, size_t from = 0) {
    size_t at = output.find("> " + command + "\n", from);
    if (at == std::string::npos) return {};
    size_t end = output.find("\n> ", at + 1);
    return output.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

TEST(ExhibitScenario, AVisitorOpensAnExhibitSwitchesItsTabsClosesItAndOpensOneFromTheList) {
    PlayerRun run = scenarios::RunPlayer(
        {"--package", MUSEUM_PACKAGE_DIR, "--script", MUSEUM_PACKAGE_DIR "/visits/exhibit.visit"}, {},
        "/dev/null", 90);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    EXPECT_TRUE(InOrder(
        out, {"> tap trophy_mountain_cup", "        ExhibitPanel at 0 90 size 1920 990\n",
              "          Name \"Trophy of the Mountain Cup\" at ", "          Points \"10\" at ",
              "                Name \"Relay Gold Medal, 1998\" at ",
              "                Name \"Portrait Wall of Champions\" at ", "  hub panel: ExhibitPanel\n",
              // The model under the orbit camera, twice its 1.2 height away.
              "  - ExhibitCamera layer=ExhibitCamera", "target=&\"trophy_mountain_cup\"",
              "wantDistance=2.4 distance=2.4"}))
        << out;
    // The first opening lists audio, which the trophy has none of; its picture is on the next tab.
    std::string opened = After(out, "print interface");
    EXPECT_EQ(opened.find("MediaRow at"), std::string::npos) << opened;
    EXPECT_TRUE(InOrder(out, {"> tap Systems/LevelLoader/MainUI/Hub/ExhibitPanel/MediaTabs/PicturesTab",
                              "              Name \"Medal ceremony on the main square\" at ",
                              "              Format \"Image\" at "}))
        << out;
    std::string closed = After(out, "print interface",
                               out.find("> tap Systems/LevelLoader/MainUI/Hub/ExhibitPanel/CloseButton"));
    ASSERT_FALSE(closed.empty()) << out;
    EXPECT_EQ(closed.find("ExhibitPanel"), std::string::npos) << closed;

    // The list after the hall chip: the hall's five exhibits only.
    size_t chip = out.find("> tap Systems/LevelLoader/MainUI/Hub/ExhibitListPanel/HallChips/HallOfFame");
    std::string listed = After(out, "print interface", chip);
    EXPECT_TRUE(InOrder(listed, {"        ExhibitListPanel at ", "            TagChip \"Rifles\" at ",
                                 "                Name \"Champion's Race Bib No. 7\" at 75 681 ",
                                 "                Name \"Trophy of the Mountain Cup\" at ",
                                 "                Count \"There are 0 artifacts near you\" at ",
                                 "  hub panel: ExhibitListPanel\n"}))
        << listed;
    EXPECT_EQ(listed.find("Carbon Racing Skis"), std::string::npos) << listed;

    // The first row opens its exhibit over the list.
    std::string fromList = After(out, "print interface", out.find("> tap 585 708"));
    EXPECT_TRUE(InOrder(fromList, {"        ExhibitListPanel at ", "        ExhibitPanel at ",
                                   "          Name \"Champion's Race Bib No. 7\" at 60 900 "}))
        << fromList;
}

}  // namespace
