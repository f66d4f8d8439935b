// A visitor walking through a hall of the real package with the player's touch commands.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/scenarios/PlayerRun.h"

namespace {

using scenarios::InOrder;
using scenarios::PlayerRun;

// The positions of every "print player" in a run's output, in order.
std::vector<std::vector<float>> Positions(const std::string& output) {
    std::vector<std::vector<float>> positions;
    static const std::regex line(R"(player Player at (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+))");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it)
        positions.push_back({std::stof((*it)[1]), std::stof((*it)[2]), std::stof((*it)[3])});
    return positions;
}

TEST(HallWalk, TheVisitorTapsWalksUpToAnExhibitAndTurns) {
    PlayerRun run = scenarios::RunPlayer(
        {"--package", MUSEUM_PACKAGE_DIR, "--script", MUSEUM_PACKAGE_DIR "/visits/hall-walk.visit"}, {},
        "/dev/null", 60);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(InOrder(
        run.output,
        {"  nearby: (none)\n", "  tapped trophy_mountain_cup at ", "  tapped HallOfFame/TVScreen at ",
         "        LibraryPanel at ", "  hub panel: LibraryPanel\n", "  tapped Systems/LevelLoader/MainUI/Hub/LibraryPanel/CloseButton",
         "  body yaw 0.0\n", "  nearby: trophy_mountain_cup\n",
         "  body yaw 60.0\n", "  nearby: trophy_mountain_cup\n", "Player played StepStone"}))
        << run.output;
    auto at = Positions(run.output);
    ASSERT_EQ(at.size(), 3u) << run.output;
    // From the start point straight ahead, up to the exhibit's case (its front at z -8.5) and no
    // further; the turn does not move the player.
    EXPECT_FLOAT_EQ(at[0][2], -11.0f);
    EXPECT_GT(at[1][2], -9.5f);
    EXPECT_LT(at[1][2], -8.5f);
    EXPECT_FLOAT_EQ(at[1][0], 0.0f);
    EXPECT_EQ(at[2], at[1]);
}

TEST(HallWalk, AWallStopsTheVisitor) {
    std::ofstream("east")
        << "invoke Systems/LevelLoader LoadScene HallOfFame\nwait until portrait_wall shown\n"
           "drag 1300 500 1750 500 0.5 seconds\ndrag 400 300 400 700 8 seconds\nprint player\n";
    PlayerRun run =
        scenarios::RunPlayer({"--package", MUSEUM_PACKAGE_DIR, "--script", "east"}, {}, "/dev/null", 60);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("  body yaw 90.0\n"), std::string::npos) << run.output;
    auto at = Positions(run.output);
    ASSERT_EQ(at.size(), 1u) << run.output;
    // Sixteen units of walking towards the east wall, whose inner face is at x 15; the capsule's
    // radius keeps it 0.35 off.
    EXPECT_GT(at[0][0], 14.0f);
    EXPECT_LE(at[0][0], 15.0f - 0.35f + 0.01f);
    EXPECT_FLOAT_EQ(at[0][2], -11.0f);
}

}  // namespace
