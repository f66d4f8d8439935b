// Copies of objects: what a copy holds, where its references point, when its behaviours wake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Host.h"
#include "host/scene/Instantiate.h"
#include "host/scene/TreePrinter.h"
#include "tests/support/HostFixture.h"
#include "tests/support/SceneProbe.h"

namespace {

using testsupport::Probe;
using Lines = std::vector<std::string>;

// Copies object trees with Instantiate and checks what data and references a copy carries, when
// its behaviours run their hooks, and which originals are refused. The hooks of a small behaviour
// and a listener added by code write into this one list, so its order is the order of events. It
// outlives a single test, so the fixture clears it on construction, and tests clear it again
// between steps to see what one call caused.
std::vector<std::string> calls;

// Records its hooks under an id. The id is listed in Fields(), and the expected entries rely on
// the copy having it before OnCreated runs.
class Noter : public host::Behaviour {
public:
    std::string id;
    void OnCreated() override {
        // The parent's name is taken at the moment of the call, which shows whether the object was
        // already attached when it woke.
        calls.push_back(id + ".created@" + (GetObject().Parent() ? GetObject().Parent()->name : "root"));
    }
    void OnEnabled() override { calls.push_back(id + ".enabled"); }
    void OnBeforeFirstFrame() override { calls.push_back(id + ".start"); }
    static constexpr auto Fields() { return std::make_tuple(host::json::Field("id", &Noter::id)); }
};
// An object with a component of no registered type cannot be copied, so Noter has to be registered
// for these tests.
HOST_COMPONENT(Noter);

class InstantiateTest : public testsupport::HostTest {
protected:
    InstantiateTest() { calls.clear(); }

    // row { Probe(target -> row/icon, peer -> icon's probe, bar -> outside slider), icon (hidden) { Probe } }
    host::Object* MakeRow() {
        outside = host->CreateObject("Outside")->AddComponent<host::Slider>();
        // Row and Icon are made hidden and Label shown, so the copy has both states to reproduce.
        auto* row = host->CreateObject("Row", nullptr, false);
        row->tag = "Row";
        row->layer = 5;
        row->GetTransform().localPosition = {1, 2, 3};
        auto* icon = host->CreateObject("Icon", row, false);
        icon->GetTransform().localPosition = {0, 1, 0};
        auto* label = host->CreateObject("Label", row);
        auto* p = row->AddComponent<Probe>();
        auto* q = icon->AddComponent<Probe>();
        q->SetEnabled(false);
        p->count = 9;
        p->target = icon;
        p->peer = q;
        p->bar = outside;
        // The list mixes the root itself, a child and an object outside the tree: the first two
        // must be remapped in a copy, the third kept.
        p->targets = {row, label, &outside->GetObject()};
        p->stops = {{"in", 1, icon}, {"out", 2, &outside->GetObject()}};
        // One listener aims at a component inside the tree, the other at an object outside it with
        // a fixed argument, which covers both kinds of target on both sides of the boundary.
        host::SceneListener toIcon;
        toIcon.component = q;
        toIcon.operation = "Ping";
        host::SceneListener toOutside;
        toOutside.object = &outside->GetObject();
        toOutside.operation = "SetActive";
        toOutside.argument = host::Argument(false);
        p->onPing.sceneListeners = {toIcon, toOutside};
        p->onPing.AddListener([] { calls.push_back("code listener"); });
        return row;
    }

    // Null until MakeRow has run; it points to the slider that references out of the tree should
    // keep.
    host::Slider* outside = nullptr;
};

TEST_F(InstantiateTest, CopyHoldsTheSubtreeAndPointsIntoItself) {
    host::Object* row = MakeRow();
    host::Object* parent = host->CreateObject("List");
    // The offset tells the two ways of placing apart: had the world pose been kept, the local
    // position would be (-9, 2, 3) and not (1, 2, 3).
    parent->GetTransform().localPosition = {10, 0, 0};
    host::Object* copy = host::Instantiate(*row, parent);
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_EQ(copy->GetTransform().localPosition,
              (host::Vector3{1, 2, 3}));  // local pose kept under a parent
    EXPECT_EQ(copy->tag, "Row");
    EXPECT_EQ(copy->layer, 5);
    EXPECT_FALSE(copy->ActiveSelf());
    ASSERT_EQ(copy->ChildCount(), 2u);
    host::Object* icon = copy->Child(0);
    host::Object* label = copy->Child(1);
    EXPECT_EQ(icon->name, "Icon");
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_EQ(icon->GetTransform().localPosition, (host::Vector3{0, 1, 0}));
    // Every field value came along: the printed trees differ only in where the copy hangs.
    std::string copied = host::TreePrinter::Print(*copy);
    // Paths inside the copy start at List, so the five characters of "List/" after each opening
    // quote are cut until none are left.
    for (size_t at; (at = copied.find("\"List/")) != std::string::npos;) copied.erase(at + 1, 5);
    std::string original = host::TreePrinter::Print(*row);
    // The text cut is 12 characters long. If the printer left it out, find would give npos and
    // erase would throw, so its presence is checked as well.
    original.erase(original.find(", +1 by code"), 12);  // listeners added by code stay behind
    EXPECT_EQ(copied, original);

    auto* p = copy->GetComponent<Probe>();
    auto* q = icon->GetComponent<Probe>();
    EXPECT_EQ(p->count, 9);
    EXPECT_FALSE(q->IsEnabled());
    EXPECT_EQ(p->target.Get(), icon);
    EXPECT_EQ(p->peer.Get(), q);
    EXPECT_EQ(p->bar.Get(), outside);  // outside the subtree: the same target
    EXPECT_EQ(p->targets[0].Get(), copy);
    EXPECT_EQ(p->targets[1].Get(), label);
    EXPECT_EQ(p->targets[2].Get(), &outside->GetObject());
    EXPECT_EQ(p->stops[0].where.Get(), icon);
    EXPECT_EQ(p->stops[1].where.Get(), &outside->GetObject());

    // Scene listeners were copied and remapped; the code listener was not.
    EXPECT_EQ(p->onPing.CodeListenerCount(), 0u);
    // This shows the copy's root alone; its icon stays hidden and the probe there disabled, yet
    // the listener still reaches that probe.
    copy->SetActive(true);
    p->onPing.Invoke();
    EXPECT_EQ(q->heard, (Lines{"ping"}));
    EXPECT_TRUE(row->Child(0)->GetComponent<Probe>()->heard.empty());  // not the original's icon
    // The copy's second listener aims at the shared Outside object, so invoking the copy hides
    // that object itself.
    EXPECT_FALSE(outside->GetObject().ActiveSelf());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "code listener"), 0);
}

TEST_F(InstantiateTest, ShownCopyComesToLifeBeforeTheCallReturns) {
    // Built hidden, so the ids are in place before SetActive(true) wakes the behaviours.
    auto* original = host->CreateObject("Original", nullptr, false);
    original->AddComponent<Noter>()->id = "a";
    auto* child = host->CreateObject("Child", original);
    child->AddComponent<Noter>()->id = "b";
    auto* hidden = host->CreateObject("Hidden", original, false);
    hidden->AddComponent<Noter>()->id = "h";
    original->SetActive(true);
    // This step lets the original's start hooks run, and the clear drops what it recorded, so
    // later entries come from the copy.
    host->Step(0.02f);
    calls.clear();

    auto* list = host->CreateObject("List");
    // The copy of Hidden is hidden too, so no entry of h is expected, and the start hooks wait for
    // the next step.
    host::Object* copy = host::Instantiate(*original, list);
    // Parent before children; the copy is already under its parent when it wakes.
    EXPECT_EQ(calls, (Lines{"a.created@List", "a.enabled", "b.created@Original", "b.enabled"}));
    calls.clear();
    host->Step(0.02f);
    EXPECT_EQ(calls, (Lines{"a.start", "b.start"}));

    // A hidden original gives a hidden copy: nothing wakes until it is shown.
    calls.clear();
    original->SetActive(false);
    calls.clear();
    host::Object* quiet = host::Instantiate(*original);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(quiet->GetScene(), &host->ActiveScene());
    // The hooks run as for a new object although the original woke long before: having been
    // created is not part of what is copied.
    quiet->SetActive(true);
    EXPECT_EQ(calls, (Lines{"a.created@root", "a.enabled", "b.created@Original", "b.enabled"}));
    EXPECT_NE(copy, quiet);
}

TEST_F(InstantiateTest, CopiesOfTemplatesWakeAndWorldPosesAreKept) {
    // Objects in a holding scene are not active in the hierarchy, so Model can be given components
    // without any hook running.
    host::Scene& holding = host->CreateHoldingScene("templates");
    host::Object* model = host->CreateObjectIn(holding, "Model");
    model->AddComponent<Noter>()->id = "m";
    model->GetTransform().localPosition = {4, 0, 0};
    EXPECT_FALSE(model->ActiveInHierarchy());
    EXPECT_TRUE(calls.empty());

    // The pose given replaces the template's own (4, 0, 0), and the copy wakes at once because it
    // does not join the holding scene.
    host::Object* copy = host::Instantiate(*model, {0, 0, 7}, host::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(calls, (Lines{"m.created@root", "m.enabled"}));
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->GetTransform().Position(), (host::Vector3{0, 0, 7}));

    // Without a pose, a copy of a child lands at the child's world pose, as a root.
    auto* parent = host->CreateObject("Parent");
    parent->GetTransform().localPosition = {1, 1, 1};
    auto* child = host->CreateObject("Child", parent);
    child->GetTransform().localPosition = {1, 0, 0};
    // The parent's (1, 1, 1) and the child's (1, 0, 0) add up to (2, 1, 1). With a parent given,
    // the local pose would be kept instead.
    host::Object* childCopy = host::Instantiate(*child);
    EXPECT_EQ(childCopy->Parent(), nullptr);
    EXPECT_EQ(childCopy->GetTransform().Position(), (host::Vector3{2, 1, 1}));
}

TEST_F(InstantiateTest, ObjectsThatCannotBeCopiedWholeGiveNothing) {
    auto* original = host->CreateObject("Odd");
    // The component sits on a child, so the check has to cover the whole tree, while the error
    // names the object that was to be copied.
    host->CreateObject("Inner", original)->AddComponent<testsupport::Unregistered>();
    // Counted before the attempt, to show that a refused copy leaves no half-made root behind.
    size_t roots = host->ActiveScene().Roots().size();
    EXPECT_EQ(host::Instantiate(*original), nullptr);
    EXPECT_TRUE(
        log->Contains("error: Object Odd cannot be copied: its component testsupport::Unregistered has no "
                      "registered type"));
    EXPECT_EQ(host->ActiveScene().Roots().size(), roots);

    // Destroyed during a walk: gone for everyone, though its memory waits for the walk's end.
    host->VisitObjects([&](host::Object& o) {
        // Other objects are passed over. The original may be dereferenced after Destroy only
        // inside this visit, as its memory is kept no longer than the walk.
        if (&o != original) return;
        host::Destroy(original);
        EXPECT_EQ(host::Instantiate(*original), nullptr);
    });
    EXPECT_TRUE(log->Contains("error: A destroyed object cannot be copied"));
}

}  // namespace
