// Facebook sign-in through the social-login stand-in, and the exchange of its token at the API.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/LoginHelper_VK.h"
#include "host/platform/SocialLogin.h"
#include "tests/content/AccountFixture.h"

namespace accounts {
namespace {

using Lines = std::vector<std::string>;

class SocialSignInTest : public AccountTest {
protected:
    void ExpectNoSecretLogged() {
        for (const auto& line : log->Lines()) {
            EXPECT_EQ(line.find("fb-secret"), std::string::npos) << line;
            EXPECT_EQ(line.find("api-secret"), std::string::npos) << line;
            EXPECT_EQ(line.find("access_token"), std::string::npos) << line;
        }
    }
};

TEST_F(SocialSignInTest, AcceptedTokenSignsTheVisitorIn) {
    host::SocialLogin::AnswerToken("fb-secret");
    api.Answer("POST", "/api/social/facebook", {.status = 200, .body = R"({"token":"api-secret"})"});
    api.Answer("GET", "/api/user", {.status = 200, .body = ANN_RECORD});
    Outcome outcome;
    controller->FacebookLogin(Success(outcome), Failure(outcome));
    ASSERT_TRUE(Await(outcome));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_TRUE(controller->IsLoggedin());
    EXPECT_EQ(controller->GetProfileName(), "Ann Lee");

    const auto& calls = host::SocialLogin::Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "Init");
    EXPECT_EQ(calls[1].operation, "LogInWithReadPermissions");
    EXPECT_EQ(calls[1].permissions, (std::vector<std::string>{"public_profile", "email", "user_friends"}));

    auto requests = api.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/social/facebook");
    EXPECT_EQ(requests[0].body, R"({"token":"fb-secret"})");
    EXPECT_EQ(SentHeaders(requests[0]),
              (Headers{{"Content-Type", "application/json"}, {"Accept", "application/json"}}));
    EXPECT_EQ(requests[1].path, "/api/user");
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer api-secret");

    EXPECT_EQ(log->Lines(), Lines{"info: Success - Check log for details"});
    ExpectNoSecretLogged();

    // The SDK is initialised now: the next sign-in goes straight to the dialog.
    Outcome again;
    controller->FacebookLogin(Success(again), Failure(again));
    ASSERT_TRUE(Await(again));
    ASSERT_EQ(host::SocialLogin::Calls().size(), 3u);
    EXPECT_EQ(host::SocialLogin::Calls()[2].operation, "LogInWithReadPermissions");

    // Signing out of the app leaves the provider's sign-in alone.
    controller->LogOut();
    EXPECT_FALSE(controller->IsLoggedin());
    EXPECT_EQ(host::SocialLogin::CurrentAccessToken(), "fb-secret");
    EXPECT_EQ(host::SocialLogin::Calls().size(), 3u);
}

TEST_F(SocialSignInTest, UnsuccessfulDialogIsOnlyLogged) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"cancelled",
         [] { host::SocialLogin::AnswerCancel(); },
         {"info: Cancelled - Check log for details", "info: Cancelled Response:\n"}},
        {"error",
         [] { host::SocialLogin::AnswerError("Network unreachable"); },
         {"info: Error - Check log for details", "info: Error Response:\nNetwork unreachable"}},
        {"no result", [] { host::SocialLogin::AnswerNoResult(); }, {"info: Null Response\n"}},
        {"empty result", [] { host::SocialLogin::AnswerEmptyResult(); }, {"info: Empty Response\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        c.answer();
        Outcome outcome;
        controller->FacebookLogin(Success(outcome), Failure(outcome));
        StepFrames(5);
        EXPECT_EQ(log->Lines(), c.lines);
        EXPECT_EQ(outcome.Calls(), 0);
        EXPECT_EQ(api.RequestCount(), 0u);
        EXPECT_FALSE(controller->IsLoggedin());
    }
}

TEST_F(SocialSignInTest, FailedExchangeReachesTheFailureCallback) {
    host::SocialLogin::AnswerToken("fb-secret");
    struct Case {
        const char* name;
        test::ScriptedAnswer exchange;
        test::ScriptedAnswer record;
        int64_t code;
        std::string message;  // empty: the HTTP client's error text, logged at information level
    };
    const std::vector<Case> cases = {
        {"refused: the server's message is not read",
         {.status = 401, .body = R"({"message":"Bad token"})"},
         {},
         0,
         ""},
        {"answered 202", {.status = 202, .body = R"({"message":"Pending"})"}, {}, 202, "Pending"},
        {"accepted with an unreadable body",
         {.status = 200, .body = "<html>"},
         {},
         200,
         "Error parsing the message"},
        {"record refused",
         {.status = 200, .body = R"({"token":"api-secret"})"},
         {.status = 401, .body = R"({"message":"Unknown user"})"},
         401,
         "Unknown user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        api.Answer("POST", "/api/social/facebook", c.exchange);
        api.Answer("GET", "/api/user", c.record);
        Outcome outcome;
        controller->FacebookLogin(Success(outcome), Failure(outcome));
        ASSERT_TRUE(Await(outcome));
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.code, c.code);
        if (c.message.empty()) {
            EXPECT_EQ(outcome.message, "HTTP/1.1 401 Unauthorized");
            EXPECT_TRUE(log->Contains("info: HTTP/1.1 401 Unauthorized"));
        } else {
            EXPECT_EQ(outcome.message, c.message);
        }
        EXPECT_FALSE(controller->IsLoggedin());
        ExpectNoSecretLogged();
    }
}

TEST_F(SocialSignInTest, TwoSignInsInARowReportToTheSecondCallbacks) {
    host::SocialLogin::AnswerToken("fb-secret");
    api.Answer("POST", "/api/social/facebook", {.status = 200, .body = R"({"token":"api-secret"})"});
    api.Answer("GET", "/api/user", {.status = 200, .body = ANN_RECORD});
    Outcome first, second;
    controller->FacebookLogin(Success(first), Failure(first));
    controller->FacebookLogin(Success(second), Failure(second));
    // Both dialogs answer, so both tokens are exchanged; each outcome goes to the latest callbacks.
    ASSERT_TRUE(StepUntil([&] { return second.Calls() == 2; }));
    StepFrames(5);
    EXPECT_EQ(second.successes, 2);
    EXPECT_EQ(first.Calls(), 0);
    EXPECT_TRUE(controller->IsLoggedin());
}

TEST_F(SocialSignInTest, AnEMailSignInAbandonsAWaitingExchange) {
    host::SocialLogin::AnswerToken("fb-secret");
    api.Answer("POST", "/api/social/facebook",
               {.status = 200, .body = R"({"token":"api-secret"})", .hang = true});
    Outcome social;
    controller->FacebookLogin(Success(social), Failure(social));
    ASSERT_TRUE(StepUntil([&] { return api.RequestCount() == 1; }));
    SignIn("tok-ben", BEN_RECORD);
    StepFrames(5);
    EXPECT_EQ(social.Calls(), 0);
    EXPECT_EQ(controller->GetProfileName(), "Ben Ode");
}

TEST_F(SocialSignInTest, VkOperationsAreNotImplemented) {
    LoginHelper_VK vk;
    EXPECT_THROW(vk.Login([](const std::string&) {}), std::logic_error);
    EXPECT_THROW(vk.LogOut(nullptr), std::logic_error);
    EXPECT_THROW(vk.ReceiveToken("code", nullptr), std::logic_error);
    EXPECT_TRUE(LoginHelper_VK::CLIENT_SECRET.empty());
}

}  // namespace
}  // namespace accounts
