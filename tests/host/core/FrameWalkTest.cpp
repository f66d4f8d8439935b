// Which behaviours a frame's walks call, and in what order, as objects, components and their
// shown and enabled states change between frames and while a walk goes on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/core/Host.h"
#include "tests/support/HostFixture.h"

namespace {

using Calls = std::vector<std::string>;
// Logs each hook call as a string in one shared list and compares the list with the exact order
// expected. Walker writes its id and the hook's name, and its `act` can change the scene from
// inside a hook; the smaller types write fixed labels. Frame clears the list, makes a change, adds
// a "|" and steps the host, so calls made by the change itself stand before the bar and those of
// the frame after it. The list lives outside the fixture because hooks still run while a host
// shuts down.
Calls calls;

// Notes every hook; `act` runs after the note, with the hook's name.
class Walker : public host::Behaviour {
public:
    explicit Walker(std::string id) : id(std::move(id)) {}
    std::string id;
    std::function<void(const std::string&)> act;

    void Note(const std::string& what) {
        calls.push_back(id + "." + what);
        // Hooks that `act` sets off are logged after this entry, so the log shows nested calls in
        // the order they began.
        if (act) act(what);
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnBeforeFirstFrame() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnEveryFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

// Every way a type can come by its hooks.
class PrivateHooks : public host::Behaviour {
    // Private here, yet reachable: access is checked against the type the call is made through,
    // not against the override.
    void OnPhysicsStep() override { calls.push_back("private.physics"); }
    void OnEveryFrame() override { calls.push_back("private.frame"); }
};
class ProtectedHooks : public host::Behaviour {
protected:
    void OnEveryFrame() override { calls.push_back("protected.frame"); }
};
class Middle : public host::Behaviour {
public:
    void OnPhysicsStep() override { calls.push_back("inherited.physics"); }
};
class Leaf : public Middle {};
class FrameOnly : public host::Behaviour {
public:
    void OnEveryFrame() override { calls.push_back("own.frame"); }
};
class NoHooks : public host::Behaviour {};

class FrameWalkTest : public testsupport::HostTest {
protected:
    // Drops what an earlier test, or the shutdown of its host, left in the list.
    FrameWalkTest() { calls.clear(); }

    host::Object* Make(const std::string& name, host::Object* parent = nullptr, bool shown = true) {
        host::Object* o = host->CreateObject(name, parent, shown);
        // The walker takes the object's name as its id, so a log entry tells which object was
        // called.
        o->AddComponent<Walker>(name);
        return o;
    }
    static Walker* W(host::Object* o) { return o->GetComponent<Walker>(); }

    // What a change and the frame after it call.
    Calls Frame(const std::function<void()>& change, float dt = 0.02f) {
        calls.clear();
        change();
        calls.push_back("|");
        host->Step(dt);
        return calls;
    }
};

// The stages build on one another: each starts from the tree the one before it left, so moving,
// adding or removing a stage changes the expected lists of those after it.
TEST_F(FrameWalkTest, ChangesBetweenFramesShowInTheNextWalk) {
    host::Object* r = Make("r");
    host::Object* a = Make("a", r);
    a->AddComponent<Walker>("a2");
    host::Object* b = Make("b", r);
    host::Object* c = Make("c", b);
    host::Object* s = Make("s");
    host::Object* n = nullptr;
    // Uses up the created, enabled and start calls of the first objects, so that "idle" shows the
    // two walks alone.
    host->Step(0.02f);

    struct Stage {
        const char* what;
        std::function<void()> change;
        Calls expected;
    };
    // Each walk goes parent first, then children in sibling order, with an object's components in
    // the order they were added; the physics walk ends before the every-frame walk begins. Hiding
    // calls the child before its parent (c, then b), showing the parent first. A start comes once,
    // in the frame after creation, so showing b or enabling c again brings none. Moving s under c
    // leaves the order as it was, because s already came straight after c. A kept object comes
    // before those of the scene, which puts r ahead of n.
    const std::vector<Stage> stages = {
        {"idle",
         [] {},
         {"|", "r.physics", "a.physics", "a2.physics", "b.physics", "c.physics", "s.physics", "r.frame",
          "a.frame", "a2.frame", "b.frame", "c.frame", "s.frame"}},
        {"create",
         [&] { n = Make("n"); },
         {"n.created", "n.enabled", "|", "n.start", "r.physics", "a.physics", "a2.physics", "b.physics",
          "c.physics", "s.physics", "n.physics", "r.frame", "a.frame", "a2.frame", "b.frame", "c.frame",
          "s.frame", "n.frame"}},
        {"hide",
         [&] { b->SetActive(false); },
         {"c.disabled", "b.disabled", "|", "r.physics", "a.physics", "a2.physics", "s.physics", "n.physics",
          "r.frame", "a.frame", "a2.frame", "s.frame", "n.frame"}},
        {"show",
         [&] { b->SetActive(true); },
         {"b.enabled", "c.enabled", "|", "r.physics", "a.physics", "a2.physics", "b.physics", "c.physics",
          "s.physics", "n.physics", "r.frame", "a.frame", "a2.frame", "b.frame", "c.frame", "s.frame",
          "n.frame"}},
        {"destroy",
         [&] { host::Destroy(a); },
         {"a.disabled", "a.destroyed", "a2.disabled", "a2.destroyed", "|", "r.physics", "b.physics",
          "c.physics", "s.physics", "n.physics", "r.frame", "b.frame", "c.frame", "s.frame", "n.frame"}},
        {"add component",
         [&] { s->AddComponent<Walker>("s2"); },
         {"s2.created", "s2.enabled", "|", "s2.start", "r.physics", "b.physics", "c.physics", "s.physics",
          "s2.physics", "n.physics", "r.frame", "b.frame", "c.frame", "s.frame", "s2.frame", "n.frame"}},
        {"sibling order",
         [&] { n->SetAsFirstSibling(); },
         {"|", "n.physics", "r.physics", "b.physics", "c.physics", "s.physics", "s2.physics", "n.frame",
          "r.frame", "b.frame", "c.frame", "s.frame", "s2.frame"}},
        {"reparent",
         [&] { s->SetParent(c); },
         {"|", "n.physics", "r.physics", "b.physics", "c.physics", "s.physics", "s2.physics", "n.frame",
          "r.frame", "b.frame", "c.frame", "s.frame", "s2.frame"}},
        {"reparent first",
         [&] {
             // Takes s out from under c. Index 0 then puts it ahead of b, so s and s2 are called
             // straight after r.
             s->SetParent(r);
             s->SetSiblingIndex(0);
         },
         {"|", "n.physics", "r.physics", "s.physics", "s2.physics", "b.physics", "c.physics", "n.frame",
          "r.frame", "s.frame", "s2.frame", "b.frame", "c.frame"}},
        {"disable",
         [&] { W(c)->SetEnabled(false); },
         {"c.disabled", "|", "n.physics", "r.physics", "s.physics", "s2.physics", "b.physics", "n.frame",
          "r.frame", "s.frame", "s2.frame", "b.frame"}},
        {"enable",
         [&] { W(c)->SetEnabled(true); },
         {"c.enabled", "|", "n.physics", "r.physics", "s.physics", "s2.physics", "b.physics", "c.physics",
          "n.frame", "r.frame", "s.frame", "s2.frame", "b.frame", "c.frame"}},
        {"keep across scenes",
         [&] { host->KeepAcrossScenes(*r); },
         {"|", "r.physics", "s.physics", "s2.physics", "b.physics", "c.physics", "n.physics", "r.frame",
          "s.frame", "s2.frame", "b.frame", "c.frame", "n.frame"}},
        {"destroy component",
         [&] { host::Destroy(s->GetComponents<Walker>()[1]); },
         {"s2.disabled", "s2.destroyed", "|", "r.physics", "s.physics", "b.physics", "c.physics", "n.physics",
          "r.frame", "s.frame", "b.frame", "c.frame", "n.frame"}},
        {"replace scene",
         [&] { host->ReplaceActiveScene("next"); },
         {"n.disabled", "n.destroyed", "|", "r.physics", "s.physics", "b.physics", "c.physics", "r.frame",
          "s.frame", "b.frame", "c.frame"}},
        {"new scene object",
         [&] { Make("m"); },
         {"m.created", "m.enabled", "|", "m.start", "r.physics", "s.physics", "b.physics", "c.physics",
          "m.physics", "r.frame", "s.frame", "b.frame", "c.frame", "m.frame"}},
    };
    for (const Stage& stage : stages) {
        // All stages share one check, so the trace tells which of them failed.
        SCOPED_TRACE(stage.what);
        EXPECT_EQ(Frame(stage.change), stage.expected);
    }
}

TEST_F(FrameWalkTest, ChangesInsideAWalkFollowTheWalksRules) {
    host::Object* x = Make("x");
    host::Object* y = Make("y");
    host::Object* z = Make("z");
    host::Object* w = Make("w");
    host::Object* h = Make("h");
    host::Object* later = Make("later");
    // Everyone has had its start by now, h too, so h logs no start when it is shown again later.
    host->Step(0.02f);
    h->SetActive(false);
    calls.clear();

    // In the first physics step x hides y, shows h again, puts `later` first and destroys w; in
    // the every-frame walk it creates an object, adds a component to z, moves itself last and
    // hides `later`. A walk calls only what was shown when it began and still is; the next walk
    // (the second physics step too) sees the new order.
    int physicsSteps = 0;
    // The counter limits these changes to the first of the frame's two physics steps; the second
    // then shows their effect.
    W(x)->act = [&](const std::string& what) {
        if (what == "physics" && ++physicsSteps == 1) {
            // y is next in line, but it is hidden before its turn: it logs "disabled" at once and
            // no physics call.
            y->SetActive(false);
            // h is enabled at once but was hidden when this walk began, so its first physics call
            // comes in the second step.
            h->SetActive(true);
            // The walk under way keeps its old order, so `later` is still called after z; it comes
            // first from the second step on.
            later->SetAsFirstSibling();
            // w gets no physics call, and its disabled and destroyed hooks wait for the walk to
            // end, which is why they follow "later.physics".
            host::Destroy(w);
        }
        if (what == "frame") {
            // The object is created and enabled inside the walk, but its start and its first walks
            // wait for the next frame.
            Make("n");
            z->AddComponent<Walker>("z2");
            // x has had its turn in this walk and is not called again at its new place.
            x->SetAsLastSibling();
            // `later` now stands before x and has already had its frame call, so only
            // "later.disabled" is added.
            later->SetActive(false);
        }
    };
    EXPECT_EQ(Frame([] {}, 0.04f),  // two physics steps
              (Calls{"|",
                     "x.physics",
                     "y.disabled",
                     "h.enabled",
                     "z.physics",
                     "later.physics",
                     "w.disabled",
                     "w.destroyed",
                     "later.physics",
                     "x.physics",
                     "z.physics",
                     "h.physics",
                     "later.frame",
                     "x.frame",
                     "n.created",
                     "n.enabled",
                     "z2.created",
                     "z2.enabled",
                     "later.disabled",
                     "z.frame",
                     "h.frame"}));
    // Otherwise x's next frame hook would create another object and another component and move x
    // again.
    W(x)->act = nullptr;
    // n starts before z2 because it was created first, though z2 comes earlier in the walk. x went
    // last after n was made, so n is called before x; y and `later` are still hidden.
    EXPECT_EQ(Frame([] {}),
              (Calls{"|", "n.start", "z2.start", "z.physics", "z2.physics", "h.physics", "n.physics",
                     "x.physics", "z.frame", "z2.frame", "h.frame", "n.frame", "x.frame"}));
}

TEST_F(FrameWalkTest, EveryHookAnOwnTypeOrABaseHasIsCalled) {
    host::Object* o = host->CreateObject("o");
    o->AddComponent<NoHooks>();
    o->AddComponent<PrivateHooks>();
    o->AddComponent<ProtectedHooks>();
    o->AddComponent<Leaf>();
    o->AddComponent<FrameOnly>();
    host->Step(0.02f);
    // Leaf is called through the override it inherits from Middle. NoHooks adds nothing, and a
    // type with only one of the two hooks shows up in that walk alone.
    EXPECT_EQ(calls, (Calls{"private.physics", "inherited.physics", "private.frame", "protected.frame",
                            "own.frame"}));
}

TEST_F(FrameWalkTest, HooksAddedWhileHooksRunWaitForTheNextPassAndMoveNothing) {
    Calls ran;
    // Small enough to live inside the hook itself: a hook moved while it runs would lose it.
    host->AddPump([&ran, this] {
        ran.push_back("pump");
        // The size is 1 only right after the very first entry, so the hundred pumps are added once
        // and not again in the second pass.
        if (ran.size() == 1)
            for (int i = 0; i < 100; ++i)
                host->AddPump([&ran, i] {
                    // Only the last of the hundred writes, which keeps the expected list short and
                    // still shows that the pass reached the end.
                    if (i == 99) ran.push_back("added");
                });
        // Uses the captured reference after the additions, so it depends on this hook still being
        // where it was when it began to run.
        ran.push_back("still");
    });
    host->Step(0.0f);
    EXPECT_EQ(ran, (Calls{"pump", "still"}));
    host->Step(0.0f);
    EXPECT_EQ(ran, (Calls{"pump", "still", "pump", "still", "added"}));
}

}  // namespace
