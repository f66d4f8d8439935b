// Destruction reached again from the clean-up of a task, and destruction inside hooks and pumps.
#include <gtest/gtest.h>

#include "host/core/Host.h"
#include "host/scene/ComponentRegistry.h"
#include "tests/support/HostFixture.h"

namespace {

// Destroys objects and components from awkward places: the destructor of a task's local, an input
// hook, a pump, host shutdown and an operation run by name. Owner counts OnDestroyed calls through
// a pointer to a test's local, so the count outlives the component, and a count of one shows that
// the nested Destroy did nothing more. The guards are locals of endless tasks, so their
// destructors run only when the host drops the task.
struct Owner : host::Behaviour {
    int* destroyedCalls = nullptr;
    void OnDestroyed() override {
        if (destroyedCalls) ++*destroyedCalls;
    }
};

// Destroys an object when it goes away, like a row that tears itself down.
struct RowTearDown {
    host::Object* target;
    ~RowTearDown() { host::Destroy(target); }
};

// An operation that destroys the object it runs on.
struct SelfDestruct : host::Behaviour {
    // Static, since the components that add to it are gone when the test reads it.
    static inline int calls = 0;
    void Die() {
        ++calls;
        host::Destroy(&GetObject());
    }
    static constexpr auto Operations() { return std::make_tuple(host::Operation("Die", &SelfDestruct::Die)); }
};

class DestroyReentryTest : public testsupport::HostTest {};

TEST_F(DestroyReentryTest, TaskCleanUpThatDestroysItsDyingObjectAgainIsHarmless) {
    int destroyed = 0;
    auto* object = host->CreateObject("row");
    auto* owner = object->AddComponent<Owner>();
    owner->destroyedCalls = &destroyed;
    auto task = [](host::Object* o) -> host::Task {
        // StartTask runs the body up to its first co_await, so the guard already exists when the
        // object is destroyed below. The pointer is a parameter and so lives in the coroutine's
        // own frame.
        RowTearDown guard{o};
        for (;;) co_await host::NextFrame();
    };
    owner->StartTask(task(object));
    // Outside a walk Destroy finishes before it returns, so the checks need no Step.
    host::Destroy(object);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(host->ActiveScene().Roots().empty());
}

TEST_F(DestroyReentryTest, TaskCleanUpThatDestroysItsDyingComponentAgainIsHarmless) {
    int destroyed = 0;
    auto* object = host->CreateObject("row");
    auto* owner = object->AddComponent<Owner>();
    owner->destroyedCalls = &destroyed;
    struct ComponentTearDown {
        host::Component* target;
        ~ComponentTearDown() { host::Destroy(target); }
    };
    auto task = [](host::Component* c) -> host::Task {
        ComponentTearDown guard{c};
        for (;;) co_await host::NextFrame();
    };
    owner->StartTask(task(owner));
    host::Destroy(owner);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(object->GetComponent<Owner>(), nullptr);
}

TEST_F(DestroyReentryTest, DestroyInsideAnInputHookOrAGuardedPumpWaitsForItToEnd) {
    int destroyed = 0;
    auto* a = host->CreateObject("a");
    a->AddComponent<Owner>()->destroyedCalls = &destroyed;
    auto* b = host->CreateObject("b");
    b->AddComponent<Owner>()->destroyedCalls = &destroyed;
    host->AddInputHook([&] {
        if (!a) return;
        host::Destroy(a);
        EXPECT_EQ(destroyed, 0);  // still in the hook: nothing freed under its feet
        a = nullptr;
    });
    host->AddPump([&] {
        if (!b) return;
        host::Host::WalkGuard guard(*host);
        host::Destroy(b);
        // The one is `a`, which was freed after the input hook and before this pump; `b` waits
        // until the guard goes.
        EXPECT_EQ(destroyed, 1);
        b = nullptr;
    });
    host->Step(0.0f);
    EXPECT_EQ(destroyed, 2);
}

TEST_F(DestroyReentryTest, CleanUpThatStartsTasksDuringShutdownIsRefused) {
    struct Restarter {
        host::Behaviour* owner;
        ~Restarter() {
            // It captures nothing, so a frame made from it would not depend on this lambda, which
            // dies with the destructor.
            auto again = []() -> host::Task {
                for (;;) co_await host::NextFrame();
            };
            owner->StartTask(again());
        }
    };
    auto* owner = host->CreateObject("o")->AddComponent<Owner>();
    auto task = [](host::Behaviour* b) -> host::Task {
        Restarter r{b};
        for (;;) co_await host::NextFrame();
    };
    // With three tasks, the first clean-up asks for a new task while others are still to be
    // dropped.
    for (int i = 0; i < 3; ++i) owner->StartTask(task(owner));
    host.reset();  // LeakSanitizer would report frames left behind
}

TEST_F(DestroyReentryTest, AnOperationRunByNameThatDestroysItsObjectEndsTheRound) {
    auto* object = host->CreateObject("doomed");
    object->AddComponent<SelfDestruct>();
    object->AddComponent<SelfDestruct>();
    // The counter outlives a test, so it is set back before the round.
    SelfDestruct::calls = 0;
    host::SendMessage(*object, "Die", {});  // the second receiver is dead before its turn
    EXPECT_EQ(SelfDestruct::calls, 1);
    EXPECT_TRUE(host->ActiveScene().Roots().empty());
}

}  // namespace

HOST_COMPONENT(SelfDestruct);
