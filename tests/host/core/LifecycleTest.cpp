// Order of behaviour hooks, activation, destruction and weak handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Host.h"
#include "tests/support/HostFixture.h"

namespace {

// Drives a host by hand with Step and compares the order in which hooks ran with an expected list.
// Each Recorder appends "id.hook" to the shared list `calls`, which the tests empty between steps
// so that a check sees one step alone. Lambdas hung on a Recorder act from inside a hook, which is
// how the tests destroy, spawn or throw in the middle of a walk. Handles, sibling order, shutdown
// and the clocks are checked on the same fixture.
std::vector<std::string> calls;

class Recorder : public host::Behaviour {
public:
    explicit Recorder(std::string id = "") : id(std::move(id)) {}
    std::string id;
    // Each is optional and runs after the note, so what it causes is listed behind its own hook:
    // "a.frame" comes before "after-destroy". They can only be set once AddRecorder has returned,
    // so a test that needs onCreated must build its object hidden.
    std::function<void(Recorder&)> onCreated, onEnabled, onEveryFrame, onDestroyed;
    void Note(const char* what) { calls.push_back(id + "." + what); }
    void OnCreated() override {
        Note("created");
        if (onCreated) onCreated(*this);
    }
    void OnEnabled() override {
        Note("enabled");
        if (onEnabled) onEnabled(*this);
    }
    void OnBeforeFirstFrame() override { Note("start"); }
    void OnEveryFrame() override {
        Note("frame");
        if (onEveryFrame) onEveryFrame(*this);
    }
    void OnPhysicsStep() override { Note("physics"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override {
        Note("destroyed");
        if (onDestroyed) onDestroyed(*this);
    }
};

Recorder* AddRecorder(host::Object* o, std::string id) {
    return o->AddComponent<Recorder>(std::move(id));
}

class LifecycleTest : public testsupport::HostTest {
protected:
    // The list is global and outlives the fixture, and a host that is torn down still sends
    // disabled and destroyed to its recorders. Emptying it here keeps one test's last lines out of
    // the next.
    LifecycleTest() { calls.clear(); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, HiddenObjectComesToLifeParentFirstWhenShown) {
    auto* parent = host->CreateObject("parent", nullptr, false);
    auto* child = host->CreateObject("child", parent);
    Recorder* p = nullptr;
    // Components are attached while hidden: nothing runs yet.
    p = AddRecorder(parent, "p");
    AddRecorder(child, "c");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    // The child already reads as active during the parent's created hook, so the active state of
    // the whole subtree changes before the first hook runs.
    p->onCreated = [&](Recorder&) { EXPECT_TRUE(child->ActiveInHierarchy()); };
    parent->SetActive(true);
    // Each object gets created and enabled together before the walk goes down to its child; it is
    // not created for both and then enabled for both.
    EXPECT_EQ(calls, (Calls{"p.created", "p.enabled", "c.created", "c.enabled"}));

    calls.clear();
    host->Step(0.02f);
    // The step goes phase by phase, parent before child in each: start, then physics, then frame.
    // A step of 0.02 holds exactly one physics step.
    EXPECT_EQ(calls, (Calls{"p.start", "c.start", "p.physics", "c.physics", "p.frame", "c.frame"}));

    calls.clear();
    parent->SetActive(false);
    // Hiding runs the other way round from showing, child before parent.
    EXPECT_EQ(calls, (Calls{"c.disabled", "p.disabled"}));
    calls.clear();
    host->Step(0.02f);
    EXPECT_TRUE(calls.empty());

    parent->SetActive(true);
    EXPECT_EQ(calls, (Calls{"p.enabled", "c.enabled"}));  // created and start run once only
}

TEST_F(LifecycleTest, AddingToShownObjectRunsCreatedThenEnabledAtOnce) {
    auto* o = host->CreateObject("o");
    AddRecorder(o, "a");
    EXPECT_EQ(calls, (Calls{"a.created", "a.enabled"}));
}

TEST_F(LifecycleTest, DisabledBehaviourIsCreatedButNotEnabledNorCalled) {
    auto* o = host->CreateObject("o", nullptr, false);
    auto* r = AddRecorder(o, "a");
    // Switched off while the object is still hidden, so that enabled has no chance to run when the
    // object is shown.
    r->SetEnabled(false);
    o->SetActive(true);
    host->Step(0.02f);
    EXPECT_EQ(calls, (Calls{"a.created"}));
    calls.clear();
    r->SetEnabled(true);
    host->Step(0.02f);
    // Start was held back along with enabled: it belongs to the first step in which the behaviour
    // is enabled, not to its creation.
    EXPECT_EQ(calls, (Calls{"a.enabled", "a.start", "a.physics", "a.frame"}));
    calls.clear();
    r->SetEnabled(false);
    EXPECT_EQ(calls, (Calls{"a.disabled"}));
}

TEST_F(LifecycleTest, DestroyInsideAWalkIsDeferredButSeenAtOnce) {
    auto* a = host->CreateObject("a");
    auto* b = host->CreateObject("b");
    auto* ra = AddRecorder(a, "a");
    auto* rb = AddRecorder(b, "b");
    host::Ref<host::Object> refB(b);
    // Gets the start hooks out of the way, so that the step under test lists frame calls only.
    host->Step(0.02f);
    calls.clear();

    ra->onEveryFrame = [&](Recorder&) {
        host::Destroy(b);
        EXPECT_FALSE(refB);  // reads empty at once
        // The raw pointer can still be followed here because the walk has not ended, yet the
        // component lookup already finds nothing.
        EXPECT_EQ(b->GetComponent<Recorder>(), nullptr);
        calls.push_back("after-destroy");
    };
    (void)rb;
    host->Step(0.0f);  // no physics step at dt 0
    // b gets no frame call once destroyed; its hooks run after the walk.
    EXPECT_EQ(calls, (Calls{"a.frame", "after-destroy", "b.disabled", "b.destroyed"}));
    EXPECT_EQ(host->ActiveScene().Roots().size(), 1u);
}

TEST_F(LifecycleTest, DestroyRunsChildrenFirstAndEachHookOnce) {
    auto* parent = host->CreateObject("p");
    auto* child = host->CreateObject("c", parent);
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    calls.clear();
    host::Ref<host::Object> childRef(child);
    // The second destroy below goes through this handle because the raw `parent` pointer is not
    // reset and would still hold the old address.
    host::Ref<host::Object> parentRef(parent);
    host::Destroy(parent);
    // No walk is running, so the hooks have all run by the time Destroy returns. Each object
    // finishes both of its hooks before the next one starts.
    EXPECT_EQ(calls, (Calls{"c.disabled", "c.destroyed", "p.disabled", "p.destroyed"}));
    EXPECT_FALSE(childRef);
    host::Destroy(parentRef.Get());  // an empty handle destroys nothing
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(LifecycleTest, DestroyingOwnObjectWhileCreatedSkipsEnabled) {
    // Hidden at first so that onCreated can be set in time; on a shown object the created hook
    // would run before AddRecorder returned.
    auto* first = host->CreateObject("first", nullptr, false);
    auto* r = AddRecorder(first, "x");
    r->onCreated = [](Recorder& self) { host::Destroy(&self.GetObject()); };
    first->SetActive(true);
    // There is no "x.disabled" because the behaviour was never enabled: disabled only answers an
    // earlier enabled.
    EXPECT_EQ(calls, (Calls{"x.created", "x.destroyed"}));
    EXPECT_TRUE(host->ActiveScene().Roots().empty());
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAWalkStartNextPass) {
    auto* a = host->CreateObject("a");
    auto* ra = AddRecorder(a, "a");
    host->Step(0.0f);
    calls.clear();
    bool spawned = false;
    ra->onEveryFrame = [&](Recorder&) {
        // Without this flag each later frame would spawn another object and the second list would
        // not hold.
        if (spawned) return;
        spawned = true;
        AddRecorder(host->CreateObject("n"), "n");
    };
    host->Step(0.0f);
    // Created and enabled run at once, inside the frame hook of "a", but "n" gets neither start
    // nor frame in this pass.
    EXPECT_EQ(calls, (Calls{"a.frame", "n.created", "n.enabled"}));
    calls.clear();
    host->Step(0.0f);
    // The start phase comes before the frame phase, so the newcomer's start precedes the frame
    // call of the older object.
    EXPECT_EQ(calls, (Calls{"n.start", "a.frame", "n.frame"}));
}

TEST_F(LifecycleTest, ReparentingUnderHiddenParentHidesAndKeepsWorldPose) {
    auto* hidden = host->CreateObject("hidden", nullptr, false);
    hidden->GetTransform().localPosition = {10, 0, 0};
    auto* o = host->CreateObject("o");
    o->GetTransform().localPosition = {1, 2, 3};
    AddRecorder(o, "o");
    calls.clear();
    o->SetParent(hidden);
    EXPECT_FALSE(o->ActiveInHierarchy());
    EXPECT_EQ(calls, (Calls{"o.disabled"}));
    EXPECT_EQ(o->GetTransform().Position(), host::Vector3(1, 2, 3));
    // The local position is recomputed to keep the world position: x is 1 - 10 = -9, while y and z
    // stay because the parent sits at 0 there.
    EXPECT_EQ(o->GetTransform().localPosition, host::Vector3(-9, 2, 3));
    EXPECT_EQ(hidden->ChildCount(), 1u);
}

TEST_F(LifecycleTest, SiblingOrderAndFinds) {
    auto* root = host->CreateObject("root");
    auto* a = host->CreateObject("a", root);
    auto* b = host->CreateObject("b", root);
    auto* c = host->CreateObject("c", root, false);
    c->AddComponent<Recorder>("c");
    EXPECT_EQ(b->SiblingIndex(), 1);
    a->SetAsLastSibling();
    // Moving the first of {a, b, c} to the end closes the gap it leaves, giving {b, c, a}.
    EXPECT_EQ(root->Children(), (std::vector<host::Object*>{b, c, a}));
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);  // c is hidden
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true)->id, "c");
    EXPECT_EQ(root->FindChild("a"), a);

    // Several moved to the end at once end as moving each in turn leaves them, the last mention
    // of a child counting; strangers are passed over.
    auto* d = host->CreateObject("d", root);
    auto* stranger = host->CreateObject("stranger");
    // The list before this is {b, c, a, d}. The first mention of c gives way to the second, so b
    // moves and then c, leaving {a, d, b, c}; the stranger, a root object, and the null change
    // nothing.
    root->MoveChildrenToEnd({c, stranger, b, c, nullptr});
    EXPECT_EQ(root->Children(), (std::vector<host::Object*>{a, d, b, c}));
    b->SetAsLastSibling();
    a->SetAsLastSibling();
    // From {a, d, b, c}, moving b gives {a, d, c, b}, and moving a then gives {d, c, b, a}.
    EXPECT_EQ(root->Children(), (std::vector<host::Object*>{d, c, b, a}));
}

TEST_F(LifecycleTest, ShutdownDestroysEverythingInOrder) {
    AddRecorder(host->CreateObject("a"), "a");
    // Hooks undo in reverse: what was set up last goes first, before any object.
    host->AddShutdownHook([] { calls.push_back("hook 1"); });
    host->AddShutdownHook([] { calls.push_back("hook 2"); });
    calls.clear();
    // Destroys the host itself, so from here on only the global list may be read, not the objects.
    host.reset();
    EXPECT_EQ(calls, (Calls{"hook 2", "hook 1", "a.disabled", "a.destroyed"}));
}

TEST_F(LifecycleTest, ASiblingDestroyedInAWalkNoLongerCounts) {
    auto* root = host->CreateObject("root");
    auto* a = host->CreateObject("a", root);
    auto* b = host->CreateObject("b", root);
    auto* c = host->CreateObject("c", root);
    auto* gone = host->CreateObject("gone");
    auto* top = host->CreateObject("top");
    // Roots have sibling indices too. The value is read before anything is destroyed, since the
    // checks below are relative to it.
    const int topAt = top->SiblingIndex();
    {
        host::Host::WalkGuard walk(*host);  // the destroyed stay in the lists until the walk ends
        host::Destroy(a);
        host::Destroy(gone);
        EXPECT_EQ(b->SiblingIndex(), 0);
        EXPECT_EQ(c->SiblingIndex(), 1);
        EXPECT_EQ(top->SiblingIndex(), topAt - 1);
        // Placing counts the living too: after the first living child.
        c->SetSiblingIndex(1);
        EXPECT_EQ(root->Children(), (std::vector<host::Object*>{b, c}));
    }
    // The walk is over and the destroyed have left the lists; the indices must be the same as they
    // were during it.
    EXPECT_EQ(b->SiblingIndex(), 0);
    EXPECT_EQ(top->SiblingIndex(), topAt - 1);
}

TEST_F(LifecycleTest, PhysicsStepsCatchUpAtTheFixedStep) {
    AddRecorder(host->CreateObject("a"), "a");
    // Uses up the start hook without adding any time, so the carried remainder begins at zero.
    host->Step(0.0f);
    calls.clear();
    host->Step(0.05f);  // two steps of 0.02, 0.01 carried over
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.physics"), 2);
    calls.clear();
    host->Step(0.01f);  // carried 0.01 + 0.01 makes one more
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.physics"), 1);
}

TEST_F(LifecycleTest, TimeIsScaledButUnscaledTimeIsNot) {
    host->SetTimeScale(0.5f);
    host->Step(0.1f);
    host->Step(0.1f);
    EXPECT_EQ(host->FrameCount(), 2);
    // The delta is that of the last step, 0.1 * 0.5 = 0.05, whereas the totals below add up both
    // steps: 0.1 scaled and 0.2 unscaled.
    EXPECT_FLOAT_EQ(host->DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(host->UnscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(host->TimeSinceStart(), 0.1, 1e-6);
    EXPECT_NEAR(host->UnscaledTimeSinceStart(), 0.2, 1e-6);
}

TEST_F(LifecycleTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    auto* ra = AddRecorder(host->CreateObject("a"), "a");
    AddRecorder(host->CreateObject("b"), "b");
    ra->onEveryFrame = [](Recorder&) { throw std::runtime_error("boom"); };
    host->Step(0.0f);
    EXPECT_TRUE(log->Contains("error: Unhandled exception: boom"));
    // "b" was created after "a" and is called after it, so its frame call shows that the exception
    // ended one hook and not the walk.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "b.frame"), calls.end());
}

}  // namespace
