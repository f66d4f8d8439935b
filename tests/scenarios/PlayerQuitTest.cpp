// The player's end: what the visitor did in the last frames still reaches the server, and the
// server address's password goes to the server only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/scenarios/PackagedCatalogue.h"
#include "tests/scenarios/PlayerRun.h"
#include "tests/support/LoopbackApi.h"

namespace {

TEST(PlayerQuit, AnAchievementPostedJustBeforeTheQuitStillArrivesAndThePlayerSaysItWaited) {
    test::LoopbackApi api;
    scenarios::ServeCatalogue(api);
    scenarios::ServeSignIn(api, "tok-ann");
    // Answered well after the quit: a player that does not wait has gone by then.
    api.Answer("POST", "/api/achievements", {.body = "{}", .delaySeconds = 1});
    api.Start();
    const std::string base = api.BaseUrl();
    const std::string server = "http://ann:s3cret@" + base.substr(std::string("http://").size());

    // The exhibit's tap posts its achievement; the quit comes in the frame after.
    auto script = std::filesystem::path(testing::TempDir()) / "quit-after-exhibit.visit";
    std::ofstream(script) << "invoke Systems/LevelLoader LoadScene HallOfFame\n"
                             "wait until trophy_mountain_cup shown\n"
                             "wait 2 frames\n"
                             "tap trophy_mountain_cup\n"
                             "quit\n";
    auto run = scenarios::RunPlayer({"--package", MUSEUM_PACKAGE_DIR, "--data-source", "web", "--server",
                                     server, "--sign-in", "ann@example.org", "--script", script.string()},
                                    {{"MUSEUM_PASSWORD", "pw-ann"}}, "/dev/null", 90);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(scenarios::InOrder(
        run.output, {"signed in as Ann Lee", "> quit",
                     "\nwaiting for what the app still sends: POST " + base + "api/achievements\n"}))
        << run.output;
    EXPECT_EQ(run.output.find("s3cret"), std::string::npos) << run.output;

    std::vector<test::RecordedRequest> achievements;
    for (const auto& request : api.Requests()) {
        if (request.path == "/api/achievements") achievements.push_back(request);
        // The address's user information is the transport's credentials, as curl sends them.
        if (request.path == "/api/login") {
            EXPECT_EQ(request.Header("Authorization"), "Basic YW5uOnMzY3JldA==");
        }
    }
    ASSERT_EQ(achievements.size(), 1u) << run.output;
    EXPECT_FALSE(achievements[0].dropped) << "the player left before the answer";
    EXPECT_EQ(achievements[0].body.rfind(R"({"name":"EXHIBIT_)", 0), 0u) << achievements[0].body;
}

}  // namespace
