// The social-login stand-in: answers come a frame later, as the SDK's callbacks would, and
// nothing pending outlives the host.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/platform/SocialLogin.h"
#include "tests/support/HostFixture.h"

namespace {

// Sets the answers that SocialLogin will give, then steps the host to see in which frame the
// callbacks run. A test makes a call, and the answer is due once a frame has passed. Answers and
// recorded calls are reached through static functions, so the fixture resets them on both sides of
// a test.
class SocialLoginTest : public testsupport::HostTest {
protected:
    SocialLoginTest() { host::SocialLogin::Reset(); }
    ~SocialLoginTest() override { host::SocialLogin::Reset(); }
};

TEST_F(SocialLoginTest, AnswersArriveInTheNextFrame) {
    bool initialised = false;
    host::SocialLogin::Init([&] { initialised = true; });
    EXPECT_FALSE(initialised);
    EXPECT_FALSE(host::SocialLogin::IsInitialized());
    StepFrames(1);
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(host::SocialLogin::IsInitialized());

    host::SocialLogin::AnswerToken("tok");
    std::optional<host::SocialLoginResult> result;
    host::SocialLogin::LogInWithReadPermissions({"email"}, [&](const host::SocialLoginResult* r) {
        ASSERT_NE(r, nullptr);
        // Copied inside the callback, so the checks below do not depend on how long the pointer
        // stays valid.
        result = *r;
    });
    // The outcome was fixed when the dialog opened.
    host::SocialLogin::AnswerCancel();
    EXPECT_FALSE(result);
    StepFrames(1);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->cancelled);
    EXPECT_TRUE(result->error.empty());
    EXPECT_NE(result->rawResult.find("tok"), std::string::npos);
    EXPECT_EQ(host::SocialLogin::CurrentAccessToken(), "tok");

    host::SocialLogin::LogOut();
    // Logging out takes effect at once; no frame is stepped in between.
    EXPECT_EQ(host::SocialLogin::CurrentAccessToken(), "");
    // The three are Init, the login and LogOut. Setting an answer and asking for the state do not
    // count.
    EXPECT_EQ(host::SocialLogin::Calls().size(), 3u);
}

TEST_F(SocialLoginTest, PendingAnswersGoWithTheHost) {
    bool called = false;
    host::SocialLogin::Init([&] { called = true; });
    // No frame has passed since Init, so its answer is still pending when the host goes.
    host.reset();
    host = std::make_unique<host::Host>(host::HostSettings{packageDir, settingsDir});
    bool calledLater = false;
    // The second request shows that the new host does deliver answers, so the silence of the first
    // one means that it was dropped.
    host::SocialLogin::Init([&] { calledLater = true; });
    host->Step(1.0f / 60);
    EXPECT_FALSE(called);
    EXPECT_TRUE(calledLater);
}

}  // namespace
