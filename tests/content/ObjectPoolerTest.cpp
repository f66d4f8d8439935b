// The object pool: presets, free copies, growth, forgetting unused copies.
#include <gtest/gtest.h>

#include "content/ObjectPooler.h"
#include "host/core/Host.h"
#include "tests/support/HostFixture.h"
#include "tests/support/SceneProbe.h"

namespace {

// Clears the pooler's class state around each test, since the latest pool registers itself in the
// static `instance` and would otherwise still be there for the next one.
class ObjectPoolerTest : public testsupport::HostTest {
protected:
    // The constructor body runs after the HostTest base is built and the destructor body before it
    // is torn down, so both resets happen while the host fixture exists.
    ObjectPoolerTest() { ObjectPooler::ResetClassState(); }
    ~ObjectPoolerTest() override { ObjectPooler::ResetClassState(); }

    // The object starts inactive, so presets, amount and growth flag are in place before
    // SetActive(true) brings the component to life. Filling them afterwards would let the pool
    // start with its defaults.
    ObjectPooler* MakePool(std::vector<host::Object*> presets = {}, int amount = 0, bool grow = true) {
        auto* o = host->CreateObject("Pool", nullptr, false);
        auto* pool = o->AddComponent<ObjectPooler>();
        for (auto* p : presets) pool->pooledObjects.push_back(p);
        pool->pooledAmount = amount;
        pool->willGrow = grow;
        o->SetActive(true);
        return pool;
    }
    // The probe's title repeats the name, which lets a test tell from a copy which template it
    // came from.
    host::Object* Template(const std::string& name) {
        auto* t = host->CreateObject(name);
        t->AddComponent<testsupport::Probe>()->title = name;
        return t;
    }
};

// pooledObjectsList runs parallel to pooledObjects: entry 0 holds the copies of Row, entry 1 those
// of Untouched.
TEST_F(ObjectPoolerTest, PresetsAreCopiedHiddenBeforeTheFirstFrame) {
    auto* row = Template("Row");
    auto* untouched = Template("Untouched");
    auto* pool = MakePool({row, untouched}, 2);
    EXPECT_EQ(ObjectPooler::instance.Get(), pool);
    // Activation registers the instance at once, but the copies wait for the first frame step.
    EXPECT_TRUE(pool->pooledObjectsList.empty());
    host->Step(1.0f / 60);
    ASSERT_EQ(pool->pooledObjectsList.size(), 2u);
    ASSERT_EQ(pool->pooledObjectsList[0].size(), 2u);
    EXPECT_FALSE(row->ActiveSelf());
    for (auto& copy : pool->pooledObjectsList[0]) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->Parent(), nullptr);
        EXPECT_EQ(copy->GetComponent<testsupport::Probe>()->title, "Row");
    }
    EXPECT_EQ(pool->pooledObjectsList[1].size(), 2u);

    // With no presets made, the template is not touched.
    auto* other = Template("Other");
    // An amount of 0 still gives the template its entry in the list, only an empty one, so the
    // indexes keep matching.
    auto* second = MakePool({other}, 0);
    host->Step(1.0f / 60);
    EXPECT_TRUE(other->ActiveSelf());
    EXPECT_TRUE(second->pooledObjectsList[0].empty());
    EXPECT_EQ(ObjectPooler::instance.Get(), second);  // the latest pool wins; the first stays
    EXPECT_TRUE(pool->IsAlive());
}

// The early request adds Asked behind Row, at index 1. The first frame then makes three copies for
// Row only, leaving list sizes of 3 and 1 with the early copy still in its place.
TEST_F(ObjectPoolerTest, ATemplateAskedForBeforeTheFirstFrameIsNoPreset) {
    auto* row = Template("Row");
    auto* asked = Template("Asked");
    auto* pool = MakePool({row}, 3);
    host::Object* early = pool->GetPooledObject(asked);
    ASSERT_NE(early, nullptr);
    host->Step(1.0f / 60);
    ASSERT_EQ(pool->pooledObjects.size(), 2u);
    EXPECT_EQ(pool->pooledObjectsList.at(0).size(), 3u);
    ASSERT_EQ(pool->pooledObjectsList.at(1).size(), 1u) << "only the scene's presets get copies made";
    EXPECT_EQ(pool->pooledObjectsList[1][0].Get(), early);
}

TEST_F(ObjectPoolerTest, FreeCopiesAreHandedOutAndShownOnesGrowTheList) {
    auto* pool = MakePool();
    host->Step(1.0f / 60);
    auto* row = Template("Row");
    auto* panel = host->CreateObject("Panel");

    host::Object* first = pool->GetPooledObject(row);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(row->ActiveSelf());  // a shown template seen for the first time is hidden
    EXPECT_FALSE(first->ActiveSelf());
    // Handing out a copy does not mark it as taken; only its own active flag does. A caller must
    // show the copy before asking again, or it gets the same one twice.
    EXPECT_EQ(pool->GetPooledObject(row), first);  // not shown in between: the same copy

    first->SetParent(panel, false);
    first->SetActive(true);
    host::Object* second = pool->GetPooledObject(row);
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->pooledObjectsList[0].size(), 2u);

    // Shown itself but under a hidden panel: not free, yet forgotten by the clean-up.
    panel->SetActive(false);
    // The free check reads the copy's own flag, which is still set on `first`, while the clean-up
    // goes by whether it is really visible under its parents. `second` was never shown, so it is
    // dropped as well.
    EXPECT_NE(pool->GetPooledObject(row), first);
    pool->CleanUnusedObjects();
    EXPECT_TRUE(pool->pooledObjectsList[0].empty());
    EXPECT_TRUE(first->IsAlive() && second->IsAlive());  // dropped, not destroyed
    // Hidden now, `first` would count as free if the list still knew it. A new copy therefore
    // proves that it was forgotten.
    first->SetActive(false);
    host::Object* third = pool->GetPooledObject(row);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(first->Parent(), panel);

    // Two alike templates keep separate copies.
    auto* twin = Template("Row");
    // Templates are told apart by identity, not by name: both are called Row, yet each has its own
    // entry.
    EXPECT_NE(pool->GetPooledObject(twin), third);
    EXPECT_EQ(pool->pooledObjects.size(), 2u);
}

TEST_F(ObjectPoolerTest, TheFirstFreeCopyInListOrderComesBackWhicheverWasHiddenLast) {
    auto* pool = MakePool();
    host->Step(1.0f / 60);
    auto* row = Template("Row");
    std::vector<host::Object*> copies;
    for (int i = 0; i < 4; ++i) {
        // Each copy is shown before the next request; without that the loop would collect the same
        // copy four times.
        copies.push_back(pool->GetPooledObject(row));
        copies.back()->SetActive(true);
    }
    // An early copy freed after later ones were handed out, then one freed and shown again.
    copies[1]->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject(row), copies[1]);
    copies[1]->SetActive(true);
    copies[3]->SetActive(false);
    // Copies 3 and 0 are now both free. The search starts at the front, so 0 comes back first and
    // 3 only once 0 is shown again.
    copies[0]->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject(row), copies[0]);
    copies[0]->SetActive(true);
    EXPECT_EQ(pool->GetPooledObject(row), copies[3]);
    copies[3]->SetActive(true);
    EXPECT_EQ(pool->pooledObjectsList[0].size(), 4u);
    // All four copies are shown, so the list has to grow from 4 to 5.
    host::Object* grown = pool->GetPooledObject(row);
    EXPECT_EQ(pool->pooledObjectsList[0].size(), 5u);
    EXPECT_EQ(pool->GetPooledObject(row), grown);  // not shown in between
}

TEST_F(ObjectPoolerTest, WithoutGrowthAndWithoutATemplateNothingComesBack) {
    auto* row = Template("Row");
    auto* pool = MakePool({row}, 1, false);
    host->Step(1.0f / 60);
    host::Object* only = pool->GetPooledObject(row);
    ASSERT_NE(only, nullptr);
    only->SetActive(true);
    EXPECT_EQ(pool->GetPooledObject(row), nullptr);
    // A pool that may not grow returns null silently. This check has to precede the null template,
    // which does write an error line.
    EXPECT_TRUE(log->Lines().empty());

    EXPECT_EQ(pool->GetPooledObject(nullptr), nullptr);
    EXPECT_TRUE(log->Contains("error: TRYING TO SPAWN NULL OBJECT!"));

    // A copy made with its position, rotation and shown flag.
    pool->willGrow = true;
    // `only` is still shown, so this request succeeds just because growth was switched on above.
    host::Object* placed = pool->GetPooledObject(row, {1, 2, 3}, host::Quaternion::Identity(), true);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->ActiveSelf());
    EXPECT_EQ(placed->GetTransform().Position(), (host::Vector3{1, 2, 3}));

    // NewGame hides the copies that are still shown, which by the rule of the free check makes
    // them available again.
    pool->NewGame();
    EXPECT_FALSE(only->ActiveSelf());
    EXPECT_FALSE(placed->ActiveSelf());
}

// A failed copy leaves no null entry behind: the template keeps its index with an empty list, and
// the caller gets null.
TEST_F(ObjectPoolerTest, ATemplateThatCannotBeCopiedStaysRegisteredWithNoCopies) {
    auto* pool = MakePool();
    auto* odd = host->CreateObject("Odd");
    odd->AddComponent<testsupport::Unregistered>();
    EXPECT_EQ(pool->GetPooledObject(odd), nullptr);
    EXPECT_TRUE(log->Contains("error: Instantiation of object Odd failed!"));
    ASSERT_EQ(pool->pooledObjects.size(), 1u);
    EXPECT_TRUE(pool->pooledObjectsList[0].empty());
}

TEST_F(ObjectPoolerTest, CopiesDestroyedWithTheirSceneAreNeverHandedOut) {
    auto* pool = MakePool();
    host->KeepAcrossScenes(pool->GetObject());
    auto* row = Template("Row");
    host->KeepAcrossScenes(*row);
    // Pool and template survive the scene change, but the copy does not. A Ref turns false when
    // its object is destroyed, where a raw pointer would dangle.
    host::Ref<host::Object> loose = pool->GetPooledObject(row);  // a root of the active scene
    ASSERT_TRUE(loose);
    host->ReplaceActiveScene("Next");
    EXPECT_FALSE(loose);
    host::Object* fresh = pool->GetPooledObject(row);
    ASSERT_NE(fresh, nullptr);
    // The pool passes over the dead entry and makes a new copy, which belongs to the scene active
    // at that moment.
    EXPECT_EQ(fresh->GetScene(), &host->ActiveScene());
    pool->CleanUnusedObjects();
    EXPECT_EQ(pool->pooledObjectsList[0].size(), 0u);  // the dead one went too; the fresh one is hidden
}

}  // namespace
