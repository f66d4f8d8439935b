// The library in the real package: the hall's TV screen lists the videos, the visitor widens,
// filters and orders the list with its controls and opens an item from a row.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/scenarios/PlayerRun.h"

namespace {

using scenarios::InOrder;
using scenarios::PlayerRun;

constexpr const char* LIBRARY = "Systems/LevelLoader/MainUI/Hub/LibraryPanel";

TEST(LibraryScenario, TheTVScreenListsTheVideosAndARowOpensItsItem) {
    const std::string library = LIBRARY;
    std::ofstream("visit") << "invoke Systems/LevelLoader LoadScene HallOfFame\n"
                              "wait until portrait_wall shown\n"
                              "tap HallOfFame/TVScreen\n"
                              "wait 1 frames\n"
                              "print interface\n"
                              // All types off and on again, then a name filter in capitals.
                              "tap " +
                                  library +
                                  "/AllTypes\n"
                                  "tap " +
                                  library +
                                  "/AllTypes\n"
                                  "type " +
                                  library +
                                  "/NameFilter RANGE\n"
                                  "tap " +
                                  library +
                                  "/SortOldFirst\n"
                                  "wait 1 frames\n"
                                  "print interface\n"
                                  "tap " +
                                  library +
                                  "/Items/Content/Item303\n"
                                  "wait 1 frames\n"
                                  "print interface\n";
    PlayerRun run =
        scenarios::RunPlayer({"--package", MUSEUM_PACKAGE_DIR, "--script", "visit"}, {}, "/dev/null", 60);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Videos only, the most viewed four first in name order; the labels count every type.
    EXPECT_TRUE(InOrder(run.output, {"> tap HallOfFame/TVScreen", "LibraryPanel at ", "Label \"Image (10)\"",
                                     "Label \"Video (5)\"", "Item304", "\"A day at the wax cabin\"",
                                     "Item301", "Item303", "Item302", "Item305", "hub panel: LibraryPanel"}))
        << run.output;
    const size_t filtered = run.output.find("> print interface", run.output.find("SortOldFirst"));
    ASSERT_NE(filtered, std::string::npos) << run.output;
    EXPECT_TRUE(InOrder(run.output.substr(filtered),
                        {"Text \"RANGE\"", "Item202", "\"The shooting range from above\"", "\"Jan 2016\"",
                         "Item303", "Item502", "Item903", "Item702", "> tap"}))
        << run.output;
    EXPECT_EQ(run.output.substr(filtered).find("Item301"), std::string::npos) << run.output;
    // The row's press reaches the hub, which counts the view and opens the video player over the
    // library.
    EXPECT_TRUE(
        InOrder(run.output, {"> tap " + library + "/Items/Content/Item303", "  tapped", "> print interface",
                             "        LibraryPanel at ", "        VideoPanel at "}))
        << run.output;
}

TEST(LibraryScenario, TheLibraryVisitFiltersOrdersAndOpensAnExhibitWithItsRelatedItems) {
    PlayerRun run = scenarios::RunPlayer(
        {"--package", MUSEUM_PACKAGE_DIR, "--script", MUSEUM_PACKAGE_DIR "/visits/library.visit"}, {},
        "/dev/null", 60);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(InOrder(
        run.output,
        {"> tap HallOfFame/TVScreen", "Item304", "Item305", "hub panel: LibraryPanel",
         "> tap Systems/LevelLoader/MainUI/Hub/LibraryPanel/SortOldFirst", "Item202", "Item702",
         "hub panel: LibraryPanel", "> tap trophy_mountain_cup", "Name \"Trophy of the Mountain Cup\"",
         "Related exhibits", "Item106", "hub panel: ExhibitPanel"}))
        << run.output;
}

}  // namespace
