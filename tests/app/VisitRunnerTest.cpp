// The visit runner against a host stepped with exact frame times: how many frames a wait in
// seconds takes, and an invoke that reaches each component of an object only while it lives.
#include <gtest/gtest.h>

#include <string>

#include "app/VisitScript.h"
#include "host/scene/ComponentRegistry.h"
#include "tests/support/HostFixture.h"

namespace {

// Two behaviours that answer one operation; the first takes the second off its object.
class FirstHand : public host::Behaviour {
public:
    void Wave();
    static constexpr auto Operations() { return std::make_tuple(host::Operation("Wave", &FirstHand::Wave)); }
};

class SecondHand : public host::Behaviour {
public:
    static inline int waves = 0;
    void Wave() { ++waves; }
    static constexpr auto Operations() { return std::make_tuple(host::Operation("Wave", &SecondHand::Wave)); }
};

void FirstHand::Wave() {
    if (auto* second = GetObject().GetComponent<SecondHand>()) host::Destroy(second);
}

}  // namespace

HOST_COMPONENT(FirstHand);
HOST_COMPONENT(SecondHand);

namespace {

class VisitRunnerTest : public testsupport::HostTest {
protected:
    VisitRunnerTest()
        : runner(*host, [this] {
              host->Step(DT);
              ++frames;
          }) {}

    // Runs one script line; what it printed.
    std::string Run(const std::string& line) {
        std::string error;
        auto command = visit::Parse(line, error);
        EXPECT_TRUE(command) << error;
        if (!command) return {};
        testing::internal::CaptureStdout();
        ran = runner.Run(*command);
        return testing::internal::GetCapturedStdout();
    }

    static constexpr float DT = 0.25f;
    int frames = 0;
    bool ran = false;
    visit::Runner runner;
};

TEST_F(VisitRunnerTest, AWaitInSecondsStepsUntilThatMuchTimeHasPassedAndNoFurther) {
    struct Case {
        const char* line;
        int frames;
    } cases[] = {
        {"wait 1 seconds", 4},
        {"wait 0.3 seconds", 2},
        {"wait 0.25 seconds", 1},
        {"wait 3 frames", 3},
    };
    for (const Case& c : cases) {
        frames = 0;
        Run(c.line);
        EXPECT_TRUE(ran) << c.line;
        EXPECT_EQ(frames, c.frames) << c.line;
    }
    // A paused world does not hold the visit: the wait is in unscaled time.
    host->SetTimeScale(0);
    frames = 0;
    Run("wait 0.5 seconds");
    EXPECT_EQ(frames, 2);
}

TEST_F(VisitRunnerTest, AnInvokeSkipsAComponentThatAnEarlierCallOnTheObjectDestroyed) {
    SecondHand::waves = 0;
    host::Object* hands = host->CreateObject("Hands");
    hands->AddComponent<FirstHand>();
    hands->AddComponent<SecondHand>();
    std::string out = Run("invoke Hands Wave");
    EXPECT_TRUE(ran);
    EXPECT_EQ(SecondHand::waves, 0);
    EXPECT_EQ(out, "  ran FirstHand.Wave() on Hands\n");
    EXPECT_EQ(hands->GetComponent<SecondHand>(), nullptr);

    // Alone, the second is called as usual.
    host->CreateObject("Hand")->AddComponent<SecondHand>();
    EXPECT_EQ(Run("invoke Hand Wave"), "  ran SecondHand.Wave() on Hand\n");
    EXPECT_EQ(SecondHand::waves, 1);
}

}  // namespace
