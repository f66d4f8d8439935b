// Rules of the frame loop that the rest of the app builds on: which hooks run for a behaviour
// that has not come to life, where a new task first waits, sibling places and the physics cap.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/core/Host.h"
#include "tests/support/HostFixture.h"

namespace {

using Calls = std::vector<std::string>;

class Hooks : public host::Behaviour {
public:
    explicit Hooks(Calls& calls) : calls(calls) {}
    void OnCreated() override { calls.push_back("created"); }
    void OnEnabled() override { calls.push_back("enabled"); }
    void OnBeforeFirstFrame() override { calls.push_back("start"); }
    void OnPhysicsStep() override { calls.push_back("physics"); }
    void OnDisabled() override { calls.push_back("disabled"); }
    void OnDestroyed() override { calls.push_back("destroyed"); }

private:
    Calls& calls;
};

class LifecycleRulesTest : public testsupport::HostTest {
protected:
    // The host goes first: its shutdown still calls the hooks.
    ~LifecycleRulesTest() override { host.reset(); }
    Calls calls;
};

TEST_F(LifecycleRulesTest, ABehaviourOfAHiddenObjectRunsNoHookUntilItIsShown) {
    host::Object* hidden = host->CreateObject("Hidden", nullptr, false);
    auto* hooks = hidden->AddComponent<Hooks>(calls);
    hooks->SetEnabled(false);
    hooks->SetEnabled(true);
    host->Step(0.02f);
    EXPECT_TRUE(calls.empty()) << calls.front();

    hidden->SetActive(true);
    EXPECT_EQ(calls, (Calls{"created", "enabled"}));
}

TEST_F(LifecycleRulesTest, ABehaviourThatNeverCameToLifeGoesWithoutAHook) {
    host::Object* hidden = host->CreateObject("Hidden", nullptr, false);
    hidden->AddComponent<Hooks>(calls);
    host::Object* parent = host->CreateObject("Parent", nullptr, false);
    host->CreateObject("Child", parent)->AddComponent<Hooks>(calls);
    host::Destroy(hidden);
    host::Destroy(parent);
    host->Step(0.02f);
    EXPECT_TRUE(calls.empty()) << calls.front();
}

// A task started while the tasks are being resumed waits for the next pass, even when what it
// waits for comes true later in the same pass.
TEST_F(LifecycleRulesTest, ATaskStartedDuringTheResumptionPassIsNotResumedInThatPass) {
    auto* owner = host->CreateObject("Owner")->AddComponent<host::Behaviour>();
    bool ready = false;
    std::vector<long long> resumed;
    auto waiter = [&]() -> host::Task {
        co_await host::Until([&] { return ready; });
        resumed.push_back(host->FrameCount());
    };
    auto starter = [&]() -> host::Task {
        co_await host::NextFrame();
        owner->StartTask(waiter());
        ready = true;
    };
    owner->StartTask(starter());
    host->Step(0.02f);  // the starter resumes, starts the waiter and makes its condition true
    EXPECT_TRUE(resumed.empty());
    host->Step(0.02f);
    EXPECT_EQ(resumed, (std::vector<long long>{2}));
}

TEST_F(LifecycleRulesTest, SetSiblingIndexPutsTheObjectAtThatPlace) {
    struct Case {
        const char* moved;
        int index;
        std::string order;
    };
    const std::vector<Case> cases = {
        {"d", 0, "dabc"}, {"d", 1, "adbc"}, {"d", 2, "abdc"}, {"d", 3, "abcd"}, {"a", 1, "bacd"},
        {"a", 2, "bcad"}, {"b", 0, "bacd"}, {"c", 9, "abdc"}, {"a", 3, "bcda"},
    };
    for (const Case& c : cases) {
        host::Object* root = host->CreateObject("Root");
        for (const char* name : {"a", "b", "c", "d"}) host->CreateObject(name, root);
        root->FindChild(c.moved)->SetSiblingIndex(c.index);
        std::string order;
        for (host::Object* child : root->Children()) order += child->name;
        EXPECT_EQ(order, c.order) << c.moved << " to " << c.index;
        EXPECT_EQ(root->FindChild(c.moved)->SiblingIndex(), static_cast<int>(c.order.find(c.moved)));
        host::Destroy(root);
        host->Step(0.0f);
    }
}

TEST_F(LifecycleRulesTest, ALongFrameRunsNoMorePhysicsStepsThanTheCatchUpCapAllows) {
    host->CreateObject("Body")->AddComponent<Hooks>(calls);
    host->Step(0.0f);
    calls.clear();
    host->Step(2.0f);
    const auto& settings = host->Settings();
    const long cap = std::lround(std::floor(settings.maxStepTime / settings.fixedStep));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "physics"), cap);
    EXPECT_EQ(cap, 16);
}

}  // namespace
