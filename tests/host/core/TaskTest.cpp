// Frame tasks: when they run, how they chain, how they stop.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Host.h"
#include "tests/support/HostFixture.h"

namespace {

using host::Task;
// Runs coroutines as tasks of an owner behaviour and has them write to the shared `trace`, often
// with the frame number, so that one comparison covers both order and time. StartTask runs a task
// up to its first wait; after that each host Step resumes those whose wait is over. Held objects
// inside the coroutines show when their frames are destroyed, whether by stopping, hiding,
// destroying or an exception.
std::vector<std::string> trace;

// Counts live instances so a test can prove that stopping frees everything.
struct Held {
    static inline int alive = 0;
    std::string name;
    explicit Held(std::string n) : name(std::move(n)) { ++alive; }
    // Writes the name as well as counting down, so that the order in which nested coroutines are
    // freed can be read from the trace.
    ~Held() {
        --alive;
        trace.push_back("~" + name);
    }
};

class Owner : public host::Behaviour {};

class TaskTest : public testsupport::HostTest {
protected:
    TaskTest() {
        trace.clear();
        // The count is static and would otherwise carry over from a test that left instances
        // behind.
        Held::alive = 0;
        // Created shown, because an owner that is not shown is refused its tasks.
        object = host->CreateObject("owner");
        owner = object->AddComponent<Owner>();
    }
    long long Frame() const { return host->FrameCount(); }
    std::string At(const char* what) { return std::string(what) + "@" + std::to_string(Frame()); }

    host::Object* object;
    Owner* owner;
};

using Trace = std::vector<std::string>;

TEST_F(TaskTest, FirstStepRunsDuringTheStartCall) {
    // The captures live in the lambda object and not in the coroutine's frame. The lambda
    // therefore needs a name that outlasts the task; calling a temporary one would leave the code
    // after the first wait with dangling references.
    auto task = [&]() -> Task {
        trace.push_back(At("first"));
        co_await host::NextFrame();
        trace.push_back(At("second"));
    };
    owner->StartTask(task());
    EXPECT_EQ(trace, (Trace{"first@0"}));
    host->Step(0.1f);
    // The frame count goes up before tasks are resumed, so what continues in the first Step is
    // marked @1.
    EXPECT_EQ(trace, (Trace{"first@0", "second@1"}));
    EXPECT_EQ(owner->RunningTaskCount(), 0u);
}

TEST_F(TaskTest, AwaitedChildRunsInlineAndParentGoesOnInTheSameStep) {
    auto quick = [&]() -> Task {
        trace.push_back(At("quick"));
        co_return;
    };
    auto slow = [&]() -> Task {
        trace.push_back(At("slow-begin"));
        co_await host::NextFrame();
        trace.push_back(At("slow-end"));
    };
    auto other = [&]() -> Task {
        co_await host::NextFrame();
        trace.push_back(At("other"));
    };
    auto parent = [&]() -> Task {
        co_await quick();
        trace.push_back(At("after-quick"));
        co_await slow();
        trace.push_back(At("after-slow"));
    };
    owner->StartTask(parent());
    owner->StartTask(other());
    // `quick` ends without waiting, so its parent runs straight on into `slow`. `other` has
    // started too but waits before it writes anything.
    EXPECT_EQ(trace, (Trace{"quick@0", "after-quick@0", "slow-begin@0"}));
    host->Step(0.1f);
    // The parent continues right after its child, before any other task runs.
    EXPECT_EQ(trace,
              (Trace{"quick@0", "after-quick@0", "slow-begin@0", "slow-end@1", "after-slow@1", "other@1"}));
}

TEST_F(TaskTest, WaitsResumeAtTheirTime) {
    auto seconds = [&]() -> Task {
        co_await host::Seconds(0.25);
        trace.push_back(At("seconds"));
    };
    auto until = [&](bool* flag) -> Task {
        co_await host::Until([flag] { return *flag; });
        trace.push_back(At("until"));
    };
    bool flag = false, already = true;
    host->SetTimeScale(0.5f);  // seconds are scaled: 0.1 s frames advance 0.05
    owner->StartTask(seconds());
    owner->StartTask(until(&already));  // holds at once: goes on without waiting
    owner->StartTask(until(&flag));
    EXPECT_EQ(trace, (Trace{"until@0"}));
    // Four frames of 0.05 reach 0.2, short of the 0.25 asked for; the fifth gets there.
    StepFrames(4, 0.1f);  // scaled time 0.2
    EXPECT_EQ(trace, (Trace{"until@0"}));
    // The condition holds a pointer to this variable, so the change is seen the next time it is
    // tested.
    flag = true;
    host->Step(0.1f);  // scaled time 0.25
    // Both waits end in the same frame, and the tasks resume in the order they were started.
    EXPECT_EQ(trace, (Trace{"until@0", "seconds@5", "until@5"}));
}

TEST_F(TaskTest, ANoTimeWaitStillWaitsForTheNextFrame) {
    // Started by an every-frame call, before that frame's tasks are resumed.
    struct Starter : host::Behaviour {
        std::function<Task()> make;
        void OnEveryFrame() override {
            // The exchange empties `make` before the call, so the task is started in one frame
            // only and not again in each that follows.
            if (make) StartTask(std::exchange(make, nullptr)());
        }
    };
    auto* starter = object->AddComponent<Starter>();
    auto noTime = [&](const char* name) -> Task {
        trace.push_back(At(name));
        co_await host::Seconds(0);
        trace.push_back(At(name));
    };
    owner->StartTask(noTime("between"));
    host->Step(0.1f);
    starter->make = [&] { return noTime("in-frame"); };
    host->Step(0.1f);
    // "in-frame" began during the every-frame calls of frame 2. Its zero wait is already over when
    // that frame's tasks are resumed, yet it has to sit out until frame 3.
    EXPECT_EQ(trace, (Trace{"between@0", "between@1", "in-frame@2"}));
    host->Step(0.1f);
    EXPECT_EQ(trace, (Trace{"between@0", "between@1", "in-frame@2", "in-frame@3"}));
}

TEST_F(TaskTest, EndOfFrameComesAfterFrameTasksAndLoopsOncePerFrame) {
    struct Late : host::Behaviour {
        void OnEveryFrame() override { trace.push_back("frame"); }
    };
    object->AddComponent<Late>();
    auto rows = [&]() -> Task {
        for (int i = 0; i < 3; ++i) {
            // The first wait begins before any Step and ends with frame 1. Each later one begins
            // at the end of a frame, so it must last until the end of the next one instead of
            // being met at once.
            co_await host::EndOfFrame();
            trace.push_back(At("row"));
        }
    };
    auto tick = [&]() -> Task {
        co_await host::NextFrame();
        trace.push_back(At("tick"));
    };
    owner->StartTask(rows());
    owner->StartTask(tick());
    host->Step(0.1f);
    host->Step(0.1f);
    host->Step(0.1f);
    // A fourth frame shows that the finished loop adds no further row.
    host->Step(0.1f);
    EXPECT_EQ(trace, (Trace{"frame", "tick@1", "row@1", "frame", "row@2", "frame", "row@3", "frame"}));
}

TEST_F(TaskTest, PhasesOfAFrameRunInTheirDocumentedOrder) {
    struct Probe : host::Behaviour {
        void OnBeforeFirstFrame() override { trace.push_back("start"); }
        void OnPhysicsStep() override { trace.push_back("physics-step"); }
        void OnEveryFrame() override { trace.push_back("every-frame"); }
    };
    host->AddInputHook([] { trace.push_back("input"); });
    host->AddPhysicsHook([] { trace.push_back("physics-hook"); });
    host->AddPump([] { trace.push_back("pump"); });
    host->AddLateHook([] { trace.push_back("late"); });
    host->AddLayoutHook([] { trace.push_back("layout"); });
    object->AddComponent<Probe>();
    auto t = [&]() -> Task {
        co_await host::NextFrame();
        trace.push_back("task");
        co_await host::EndOfFrame();
        trace.push_back("end-of-frame");
    };
    owner->StartTask(t());
    struct Doomed : host::Behaviour {
        void OnDestroyed() override { trace.push_back("destroyed"); }
        // Asks for the destroy in the middle of the every-frame walk, so "destroyed" lands after
        // "every-frame" and before "pump".
        void OnEveryFrame() override { host::Destroy(&GetObject()); }
    };
    host->CreateObject("doomed")->AddComponent<Doomed>();
    // Exactly one physics step long, so "physics-step" and "physics-hook" appear once each.
    host->Step(0.02f);
    // A destroy asked during a walk is carried out when that walk ends.
    EXPECT_EQ(trace, (Trace{"input", "start", "physics-step", "physics-hook", "every-frame", "destroyed",
                            "pump", "task", "late", "end-of-frame", "layout"}));
}

TEST_F(TaskTest, StoppingDestroysTheWholeChainInnermostFirst) {
    bool called = false;
    auto child = [&]() -> Task {
        Held h("child");
        co_await host::Seconds(10);
        called = true;
    };
    auto parent = [&]() -> Task {
        Held h("parent");
        co_await child();
        called = true;
    };
    owner->StartTask(parent());
    owner->StartTask("named", parent());
    // Two chains of a parent and its child, four frames in all, each suspended inside the child's
    // wait.
    EXPECT_EQ(Held::alive, 4);
    owner->StopTask("named");
    EXPECT_EQ(Held::alive, 2);
    // Only the named chain is gone. The child's frame goes first, while the parent that awaits it
    // still exists.
    EXPECT_EQ(trace, (Trace{"~child", "~parent"}));
    EXPECT_EQ(owner->RunningTaskCount(), 1u);
    owner->StopAllTasks();
    EXPECT_EQ(Held::alive, 0);
    StepFrames(5);
    EXPECT_FALSE(called);
}

TEST_F(TaskTest, StopFromInsideARunningTaskFinishesWhenItSuspends) {
    auto self = [&]() -> Task {
        Held h("self");
        co_await host::NextFrame();
        // Marks the running task as stopped; its frame is freed when it next suspends, so its
        // locals stay valid up to that point.
        owner->StopAllTasks();
        trace.push_back("still-running");  // the running frame is not destroyed under its feet
        co_await host::NextFrame();
        trace.push_back("never");
    };
    owner->StartTask(self());
    host->Step(0.1f);
    // "~self" follows at the second wait, within the same Step, and the line after that wait is
    // never reached.
    EXPECT_EQ(trace, (Trace{"still-running", "~self"}));
    EXPECT_EQ(owner->RunningTaskCount(), 0u);
    StepFrames(3);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(TaskTest, TaskThatDestroysItsOwnObjectEndsSafely) {
    auto t = [&]() -> Task {
        Held h("held");
        // `h` and the rest of the coroutine must survive the loss of their owner until the next
        // wait.
        host::Destroy(&owner->GetObject());
        trace.push_back("after-destroy");
        co_await host::NextFrame();
        trace.push_back("never");
    };
    owner->StartTask(t());
    // It is all over when StartTask returns. `owner` and `object` now point at destroyed things,
    // so the checks read only the trace and the scene.
    EXPECT_EQ(trace, (Trace{"after-destroy", "~held"}));
    EXPECT_TRUE(host->ActiveScene().Roots().empty());
}

TEST_F(TaskTest, HiddenOrDestroyedOwnerLosesItsTasksButDisablingDoesNot) {
    auto forever = [&](const char* name) -> Task {
        Held h(name);
        // Never ends by itself, so a count of zero can only come from the task being stopped.
        for (;;) co_await host::NextFrame();
    };
    owner->StartTask(forever("a"));
    owner->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(Held::alive, 1);  // a disabled behaviour keeps its tasks

    object->SetActive(false);
    // Hiding the object frees the task at once, without another Step.
    EXPECT_EQ(Held::alive, 0);

    // A task cannot start on an owner that is not shown: it is refused and never runs.
    bool ran = false;
    auto probe = [&]() -> Task {
        ran = true;
        co_return;
    };
    owner->StartTask(probe());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log->Contains("error: Task couldn't be started because the object 'owner' is not shown"));

    object->SetActive(true);
    owner->StartTask(forever("b"));
    host::Destroy(object);
    // Task "a" did not come back when the object was shown again, so this zero is about "b" alone.
    EXPECT_EQ(Held::alive, 0);
}

TEST_F(TaskTest, ExceptionEndsTheTaskAndIsLoggedAsError) {
    auto failing = [&]() -> Task {
        // Waiting first makes the exception surface while the host resumes the task, not inside
        // the StartTask call.
        co_await host::NextFrame();
        throw std::runtime_error("broken answer");
    };
    auto caught = [&]() -> Task {
        try {
            // The child's exception is rethrown at this await, so an ordinary try block can catch
            // it.
            co_await failing();
        } catch (const std::runtime_error& e) {
            trace.push_back(std::string("caught ") + e.what());
        }
    };
    auto uncaught = [&]() -> Task {
        Held h("uncaught");
        co_await failing();
        trace.push_back("never");
    };
    owner->StartTask(caught());
    owner->StartTask("loader", uncaught());
    host->Step(0.1f);
    EXPECT_EQ(trace, (Trace{"caught broken answer", "~uncaught"}));
    // There is one line although two tasks met the exception: the one that caught it logs nothing.
    // The name given to StartTask identifies the other.
    EXPECT_EQ(log->LinesAt(host::LogLevel::Error),
              (Trace{"error: Task 'loader' ended by an exception: broken answer"}));
    EXPECT_EQ(owner->RunningTaskCount(), 0u);
}

TEST_F(TaskTest, TaskStartedDuringTheTaskPhaseWaitsForTheNextPass) {
    auto late = [&]() -> Task {
        trace.push_back(At("late-first"));
        co_await host::Until([] { return true; });  // holds at once
        co_await host::NextFrame();
        trace.push_back(At("late-second"));
    };
    auto starter = [&]() -> Task {
        co_await host::NextFrame();
        owner->StartTask(late());
    };
    owner->StartTask(starter());
    host->Step(0.1f);
    host->Step(0.1f);
    // "late-first" runs inside the starter's own turn in frame 1. Its next-frame wait must not be
    // met later in that same pass, which would give "late-second@1".
    EXPECT_EQ(trace, (Trace{"late-first@1", "late-second@2"}));
}

// Ends without ever waiting. The counter is held by reference, so it has to outlive the task.
Task Leaf(long long& counter) {
    ++counter;
    co_return;
}

TEST_F(TaskTest, MillionSynchronousAwaitsUseNoStack) {
    long long counter = 0;
    auto loop = [&]() -> Task {
        // Each await must be back at this level before the next begins; if each one left a call on
        // the stack, a million of them would overflow it.
        for (int i = 0; i < 1000000; ++i) co_await Leaf(counter);
    };
    owner->StartTask(loop());
    // Nothing in the loop suspends, so the whole count is reached before StartTask returns.
    EXPECT_EQ(counter, 1000000);
}

// Only the innermost level waits. The levels above are suspended on their child and add one each
// on the way back, so a given depth counts depth + 1 times.
Task Nested(int depth, long long& counter) {
    if (depth == 0) {
        co_await host::NextFrame();
        ++counter;
        co_return;
    }
    co_await Nested(depth - 1, counter);
    ++counter;
}

TEST_F(TaskTest, DeepChainThatEndsLaterHandsBackLevelByLevel) {
    long long counter = 0;
    owner->StartTask(Nested(2000, counter));
    EXPECT_EQ(counter, 0);
    host->Step(0.1f);
    // Depths 2000 down to 0 make 2001 levels, and they all finish within the single Step that
    // resumes the innermost.
    EXPECT_EQ(counter, 2001);
    EXPECT_EQ(owner->RunningTaskCount(), 0u);
}

}  // namespace
