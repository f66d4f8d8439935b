// The quiz visit against a loopback content API with a signed-in visitor: a quiz and an item
// search played through the real package to their completion panels, and what they post.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/scenarios/PackagedCatalogue.h"
#include "tests/scenarios/PlayerRun.h"
#include "tests/support/LoopbackApi.h"

namespace {

using scenarios::InOrder;

// Plays the packaged quiz script in a real player process against a content API served on
// loopback, then compares what the player printed and what it posted. The catalogue and the
// sign-in are set up before the server starts, and the player gets the server's address on its
// command line. After the run the recorded requests are grouped by path, so that the results,
// ratings and achievements can be checked one by one.
TEST(QuizVisit, PlaysAQuizAndAnItemSearchToTheirCompletionPanelsAndPostsTheResults) {
    test::LoopbackApi api;
    scenarios::ServeCatalogue(api);
    scenarios::ServeSignIn(api, "tok-ann");
    api.Start();
    // The address of the visitor is an argument while the password travels in the environment.
    auto run = scenarios::RunPlayer(
        {"--package", MUSEUM_PACKAGE_DIR, "--data-source", "web", "--server", api.BaseUrl(), "--sign-in",
         "ann@example.org", "--script", std::string(MUSEUM_PACKAGE_DIR) + "/visits/quiz.visit"},
        {{"MUSEUM_PASSWORD", "pw-quiz"}}, "/dev/null", 120);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The counts on the panels must agree with the bodies checked below: 3 right answers and 30
    // points for the quiz, and the same for the item search.
    EXPECT_TRUE(InOrder(
        run.output,
        {"signed in as Ann Lee", "text=\"Biathlon Basics\"", "text=\"1 / 5\"", "text=\"2 / 5\"",
         "QuizCompletedPanel shown", "text=\"You answered 3 out of 5 questions correctly and earned\"",
         "text=\"30\"", "text=\"Treasures of the Champions\"", "text=\"SEARCHING...\"",
         "text=\"Well found! You have 3 more items to search\"",
         "text=\"Not this one. You have 2 more attempts\"", "SearchCompletedPanel shown",
         "text=\"You found 3 out of 4 items and earned\"", "text=\"30\""}))
        << run.output;

    std::map<std::string, std::vector<std::string>> posted;
    for (const auto& request : api.Requests()) {
        // The login is what yields the token, so it is left out of the check that posts carry it.
        if (request.method != "POST" || request.path == "/api/login") continue;
        EXPECT_EQ(request.Header("Authorization"), "Bearer tok-ann") << request.path;
        posted[request.path].push_back(request.body);
    }
    using Bodies = std::vector<std::string>;
    // Comparing the whole list also fails on a second post. A path that got no post yields an
    // empty list here, which fails too.
    EXPECT_EQ(posted["/api/quiz/save/result"], Bodies{R"({"id":1,"correctAnswers":3})"});
    EXPECT_EQ(posted["/api/quiz/rating"], Bodies{R"({"id":1,"rating":2})"});
    EXPECT_EQ(posted["/api/item-search/save/result"], Bodies{R"({"id":1,"correctAnswers":3})"});
    EXPECT_EQ(posted["/api/item-search/rating"], Bodies{R"({"id":1,"rating":2})"});
    const Bodies achievements = posted["/api/achievements"];
    // Other achievements may be posted in the same visit, so this looks for the entry among them
    // and does not fix their number or order.
    EXPECT_NE(std::find(achievements.begin(), achievements.end(), R"({"name":"QUIZ_1","points":30})"),
              achievements.end());
    EXPECT_NE(std::find(achievements.begin(), achievements.end(), R"({"name":"ITEMSEARCH_1","points":30})"),
              achievements.end());
}

}  // namespace
