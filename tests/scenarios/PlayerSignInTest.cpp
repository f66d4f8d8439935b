// The player signs a visitor in at start-up against a loopback API, the password coming from its
// environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/scenarios/PlayerRun.h"
#include "tests/support/LoopbackApi.h"

namespace {

using scenarios::RunPlayer;

class PlayerSignInTest : public ::testing::Test {
protected:
    PlayerSignInTest() {
        api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":"tok-ann-7f3"})"});
        api.Answer("GET", "/api/user",
                   {.status = 200, .body = R"({"user":{"email":"ann@example.org","name":"Ann Lee"}})"});
        api.Start();
    }

    std::vector<std::string> Arguments() const {
        return {"--data-source", "file", "--server", api.BaseUrl(), "--sign-in", "ann@example.org"};
    }

    test::LoopbackApi api;
};

TEST_F(PlayerSignInTest, SignsInAndPrintsTheVisitorsName) {
    auto run = RunPlayer(Arguments(), {{"MUSEUM_PASSWORD", "pw-3x4mple"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\nsigned in as Ann Lee\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("pw-3x4mple"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("tok-ann-7f3"), std::string::npos) << run.output;

    auto requests = api.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, R"({"email":"ann@example.org","password":"pw-3x4mple"})");
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer tok-ann-7f3");
}

TEST_F(PlayerSignInTest, ReportsARefusedSignInOnOneLine) {
    api.Answer("POST", "/api/login",
               {.status = 401, .body = R"({"message":"Wrong password","errors":{"password":["Check it"]}})"});
    auto run = RunPlayer(Arguments(), {{"MUSEUM_PASSWORD", "nope"}});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("\nsign-in failed: Wrong password; Check it\n"), std::string::npos)
        << run.output;
}

TEST_F(PlayerSignInTest, WithoutThePasswordVariableItIsAUsageError) {
    auto run = RunPlayer(Arguments(), {});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("MUSEUM_PASSWORD"), std::string::npos) << run.output;
    EXPECT_EQ(api.RequestCount(), 0u);
}

}  // namespace
