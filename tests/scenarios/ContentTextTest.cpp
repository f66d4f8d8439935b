// Catalogue and server texts that hold line breaks and terminal controls: the player prints each
// inside its own line, escaped, in the interface printout and in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/scenarios/PackagedCatalogue.h"
#include "tests/scenarios/PlayerRun.h"
#include "tests/support/LoopbackApi.h"

namespace {

using scenarios::InOrder;

// Whether a line of `output` begins with `start` after its indent.
bool HasLine(const std::string& output, const std::string& start) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::string_view text = line;
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        if (text.starts_with(start)) return true;
    }
    return false;
}

TEST(ContentText, LineBreaksInContentCannotForgeLinesOfThePrintoutOrTheLog) {
    test::LoopbackApi api;
    scenarios::ServeCatalogue(api);
    std::ifstream file(std::string(MUSEUM_PACKAGE_DIR) + "/db_local.json");
    auto catalogue = nlohmann::json::parse(file);
    catalogue["themes"][0]["name"] = "History\n  failed: forged line";
    for (auto& element : catalogue["elements"])
        if (element["id"] == 304) element["name"] = "A day\r\n    Item999 \"fake\"\x1b[2J";
    for (auto& element : catalogue["elements"])
        element["itemTypeId"] = scenarios::ApiKind(element["itemTypeId"].get<int>());
    api.Answer("GET", "/api/themes", {.body = nlohmann::json{{"themes", catalogue["themes"]}}.dump()});
    api.Answer("GET", "/api/elements", {.body = nlohmann::json{{"elements", catalogue["elements"]}}.dump()});
    api.Answer("GET", "/api/chat/101", {.status = 500, .body = R"({"message":"busy\nerror: forged log line"})"});
    api.Start();
    std::ofstream("visit") << "invoke Systems/LevelLoader LoadScene HallOfFame\n"
                              "wait until portrait_wall shown\n"
                              "tap HallOfFame/TVScreen\n"
                              "wait 1 frames\n"
                              "print interface\n"
                              "invoke Systems/LevelLoader/MainUI/Hub/ExhibitPanel SetActive true\n"
                              "invoke Systems/LevelLoader/MainUI/Hub/ExhibitPanel/ChatWindow SetExhibitId 101\n"
                              "invoke Systems/LevelLoader/MainUI/Hub/ExhibitPanel/ChatWindow SetActive true\n"
                              "wait 30 frames\n";
    auto run = scenarios::RunPlayer(
        {"--package", MUSEUM_PACKAGE_DIR, "--data-source", "web", "--server", api.BaseUrl(), "--script", "visit"},
        {}, "/dev/null", 60);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The theme's toggle (its object named after the theme, its label the theme's name) and the
    // row of the video, each on its one line.
    EXPECT_TRUE(InOrder(run.output, {"ThemeHistory\\n", "failed:forgedline", "\"History\\n  failed: forged line\"",
                                     "\"A day\\r\\n    Item999 \\\"fake\\\"\\u001b[2J\""}))
        << run.output;
    EXPECT_FALSE(HasLine(run.output, "failed: forged line")) << run.output;
    EXPECT_FALSE(HasLine(run.output, "Item999")) << run.output;
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << run.output;
    // The server's message in the comment window's warnings.
    EXPECT_TRUE(InOrder(run.output, {"warning: ", "busy\\nerror: forged log line"})) << run.output;
    EXPECT_FALSE(HasLine(run.output, "error: forged log line")) << run.output;
}

}  // namespace
