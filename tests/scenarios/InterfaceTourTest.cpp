// The whole interface of the real package as a visitor meets it: each panel opened the way a
// visitor opens it (hall objects, the menu bar, rows, buttons) lies on the screen and inside its
// panel unless its list's view clips it, it is the one panel on top, a tap on its close control
// closes it, and a hall left with a panel open opens the next time with none.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scenarios/PlayerRun.h"

namespace {

using scenarios::PlayerRun;

const std::string HUB = "Systems/LevelLoader/MainUI/Hub/";
const std::string BAR = "Systems/LevelLoader/MainUI/MenuBar/";

struct Step {
    std::string commands;  // what the visitor does
    std::string onTop;     // the hub panel shown after it ("none" for none)
};

// One `print interface` block: what is wrong in it, in words.
std::vector<std::string> Misplaced(const std::string& block) {
    static const std::regex line(
        R"(^( *)(\S+).* at (-?[0-9.e+-]+) (-?[0-9.e+-]+) size (-?[0-9.e+-]+) (-?[0-9.e+-]+)( \(clipped\))?$)");
    struct Open {
        size_t indent;
        std::string name;
        double x, y, w, h;
        bool clipped;
    };
    std::vector<Open> chain;
    std::vector<std::string> wrong;
    std::istringstream lines(block);
    for (std::string text; std::getline(lines, text);) {
        std::smatch m;
        if (!std::regex_match(text, m, line)) continue;
        Open here{static_cast<size_t>(m[1].length()),
                  m[2],
                  std::stod(m[3]),
                  std::stod(m[4]),
                  std::stod(m[5]),
                  std::stod(m[6]),
                  m[7].matched};
        while (!chain.empty() && chain.back().indent >= here.indent) chain.pop_back();
        bool hidden = here.clipped;
        for (const Open& o : chain) hidden = hidden || o.clipped;
        auto outside = [&](double x, double y, double w, double h) {
            const double e = 0.5;
            return here.x < x - e || here.y < y - e || here.x + here.w > x + w + e ||
                   here.y + here.h > y + h + e;
        };
        if (!hidden && here.w > 0 && here.h > 0) {
            if (outside(0, 0, 1920, 1080)) wrong.push_back("off the screen: " + text);
            // Under the hub, inside the panel it belongs to.
            for (size_t i = 0; i + 1 < chain.size(); ++i)
                if (chain[i].name == "Hub") {
                    const Open& panel = chain[i + 1];
                    if (outside(panel.x, panel.y, panel.w, panel.h))
                        wrong.push_back("outside " + panel.name + ": " + text);
                }
        }
        chain.push_back(here);
    }
    return wrong;
}

TEST(InterfaceTour, EveryPanelOpensOnTopInsideTheScreenAndClosesByATap) {
    const std::vector<Step> steps = {
        {"invoke Systems/LevelLoader LoadScene HallOfFame\nwait until portrait_wall shown\nwait 2 frames\n",
         "TutorialPanel"},
        {"tap " + HUB + "TutorialPanel/CloseButton\n", "none"},
        {"tap HallOfFame/TVScreen\n", "LibraryPanel"},
        {"tap " + HUB + "LibraryPanel/AllTypes\ntap " + HUB + "LibraryPanel/AllTypes\n", "LibraryPanel"},
        {"type " + HUB + "LibraryPanel/NameFilter Quiet Trigger\n", "LibraryPanel"},
        {"tap " + HUB + "LibraryPanel/Items/Content/Item601\n", "BookPanel"},
        {"tap " + HUB + "BookPanel/CloseButton\n", "none"},
        // The library holds the screen: the tablet behind it takes no tap.
        {"tap HallOfFame/TVScreen\ntap HallOfFame/Tablet\n", "LibraryPanel"},
        {"tap " + HUB + "LibraryPanel/CloseButton\n", "none"},
        {"tap HallOfFame/Tablet\n", "ExhibitListPanel"},
        {"tap " + HUB + "ExhibitListPanel/CloseButton\n", "none"},
        {"tap trophy_mountain_cup\n", "ExhibitPanel"},
        {"tap " + HUB + "ExhibitPanel/CommentsButton\n", "ExhibitPanel"},
        {"tap " + HUB + "ExhibitPanel/ChatWindow/CloseButton\n", "ExhibitPanel"},
        {"tap " + HUB + "ExhibitPanel/CloseButton\n", "none"},
        // The menu bar's lists replace one another.
        {"tap " + BAR + "QuizButton\n", "QuizListPanel"},
        {"tap " + BAR + "SearchButton\n", "ItemSearchPanel"},
        {"tap " + HUB + "ItemSearchPanel/CloseButton\n", "none"},
        {"tap " + BAR + "AccountButton\n", "LoginMenu"},
        {"tap " + HUB + "LoginMenu/CloseButton\n", "none"},
        // Over an exhibit, the sign-in menu closes back to it.
        {"tap trophy_mountain_cup\ntap " + BAR + "AccountButton\n", "ExhibitPanel"},
        {"tap " + HUB + "LoginMenu/CloseButton\n", "ExhibitPanel"},
        {"tap " + HUB + "ExhibitPanel/CloseButton\n", "none"},
        {"drag 1300 500 1600 500 0.5 seconds\ntap Guide\n", "TourListPanel"},
        {"tap " + HUB + "GuideVideoPanel/CloseButton\n", "TourListPanel"},
        {"tap " + HUB + "TourListPanel/CloseButton\n", "none"},
        // A tour's panel comes back once a list opened over it is closed.
        {"tap Guide\ntap 960 750\n", "TourPanel"},
        {"tap " + BAR + "QuizButton\n", "QuizListPanel"},
        {"tap " + HUB + "QuizListPanel/CloseButton\n", "TourPanel"},
        // A hall left during the tour opens the next time with no panel and no tour.
        {"tap " + BAR +
             "MenuButton\nwait 30 frames\ntap MenuUI/HallOfFameButton\nwait until portrait_wall "
             "shown\nwait 2 frames\nprint tour\n",
         "none"},
    };
    std::string script;
    for (const Step& step : steps) script += step.commands + "wait 2 frames\nprint interface\n";
    std::ofstream("interface-tour.visit") << script << "quit\n";
    PlayerRun run = scenarios::RunPlayer(
        {"--package", MUSEUM_PACKAGE_DIR, "--script", "interface-tour.visit"}, {}, "/dev/null", 90);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // Each step's printout, in order.
    size_t at = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.commands);
        const size_t begin = run.output.find("> print interface\n", at);
        ASSERT_NE(begin, std::string::npos) << run.output;
        const size_t end = run.output.find("\n> ", begin + 1);
        const std::string block = run.output.substr(begin, end == std::string::npos ? end : end + 1 - begin);
        at = begin + 1;
        EXPECT_NE(block.find("  hub panel: " + step.onTop + "\n"), std::string::npos) << block;
        for (const std::string& wrong : Misplaced(block)) ADD_FAILURE() << wrong;
        if (step.onTop == "none") {
            EXPECT_EQ(block.find("TourPanel at"), std::string::npos) << block;
        }
        // Every finger has lifted: no pad is left on the screen, and no hint over typed text.
        EXPECT_EQ(block.find("Control at"), std::string::npos) << block;
        if (block.find("Text \"Quiet Trigger\"") != std::string::npos) {
            EXPECT_EQ(block.find("Placeholder \"Search by name\""), std::string::npos) << block;
        }
    }
    EXPECT_EQ(run.output.find("failed:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("tour: none in progress"), std::string::npos) << run.output;
}

TEST(InterfaceTour, AMenuBarListOpenedOverTheVenueViewBringsThePlayerBack) {
    std::ofstream("venue.visit")
        << "invoke Systems/LevelLoader LoadScene Track\nwait until Track/VenueGlobe shown\n"
           "wait 2 frames\ntap " +
               HUB +
               "TutorialPanel/CloseButton\n"
               "tap Track/VenueGlobe\nwait 2 frames\nprint interface\n"
               "tap " +
               BAR +
               "QuizButton\nwait 2 frames\n"
               "tap " +
               HUB +
               "QuizListPanel/CloseButton\nwait 2 frames\n"
               "print interface\nprint player\nquit\n";
    PlayerRun run = scenarios::RunPlayer({"--package", MUSEUM_PACKAGE_DIR, "--script", "venue.visit"}, {},
                                         "/dev/null", 60);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(
        scenarios::InOrder(run.output, {"  hub panel: VenueViewerPanel\n", "> tap " + BAR + "QuizButton",
                                        "  hub panel: none\n", "  player Player at ", "  grounded yes\n"}))
        << run.output;
}

}  // namespace
