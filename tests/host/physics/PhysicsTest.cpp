// Overlap tests of the collider shapes, and trigger contacts over physics steps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody.h"
#include "tests/support/HostFixture.h"

namespace {

using host::Quaternion;
using host::Vector3;

class PhysicsTest : public testsupport::HostTest {
protected:
    host::BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
        host::Object* o = host->CreateObject(name);
        o->GetTransform().localPosition = at;
        auto* box = o->AddComponent<host::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    host::SphereCollider* Sphere(const std::string& name, Vector3 at, float radius) {
        host::Object* o = host->CreateObject(name);
        o->GetTransform().localPosition = at;
        auto* sphere = o->AddComponent<host::SphereCollider>();
        sphere->radius = radius;
        return sphere;
    }
};

// Hears the contacts of its object.
class Listener : public host::Behaviour {
public:
    std::vector<std::string>* heard = nullptr;
    void OnTriggerEnter(host::Collider& other) override {
        heard->push_back(GetObject().name + " enter " + other.GetObject().name);
    }
    void OnTriggerExit(host::Collider& other) override {
        heard->push_back(GetObject().name + " exit " + other.GetObject().name);
    }
};

TEST_F(PhysicsTest, ShapesOverlapWhereTheyReallyMeet) {
    struct Case {
        const char* what;
        Vector3 aAt, aSize;
        float aTurn;  // degrees about y
        Vector3 bAt, bSize;
        float bTurn;
        bool overlap;
    };
    const Case cases[] = {
        {"apart along x", {0, 0, 0}, {2, 2, 2}, 0, {2.5f, 0, 0}, {2, 2, 2}, 0, false},
        {"touching faces", {0, 0, 0}, {2, 2, 2}, 0, {2, 0, 0}, {2, 2, 2}, 0, true},
        {"one inside the other", {0, 0, 0}, {10, 10, 10}, 0, {1, 1, 1}, {1, 1, 1}, 0, true},
        // A corner turned 45 degrees reaches 1.414 out: the boxes meet though their centres are 2.3 apart.
        {"turned corner reaches", {0, 0, 0}, {2, 2, 2}, 45, {2.3f, 0, 0}, {2, 2, 2}, 0, true},
        {"turned corner falls short", {0, 0, 0}, {2, 2, 2}, 45, {2.5f, 0, 0}, {2, 2, 2}, 0, false},
        // Only the edge-edge axis separates these two turned slabs.
        {"thin slabs crossed", {0, 0, 0}, {4, 0.2f, 0.2f}, 45, {0, 0.5f, 0}, {4, 0.2f, 0.2f}, -45, false},
    };
    for (const Case& c : cases) {
        auto* a = Box("A", c.aAt, c.aSize);
        a->GetTransform().localRotation = Quaternion::Euler(0, c.aTurn, 0);
        auto* b = Box("B", c.bAt, c.bSize);
        b->GetTransform().localRotation = Quaternion::Euler(0, c.bTurn, 0);
        EXPECT_EQ(host::Physics::Overlap(*a, *b), c.overlap) << c.what;
        EXPECT_EQ(host::Physics::Overlap(*b, *a), c.overlap) << c.what;
        host::Destroy(&a->GetObject());
        host::Destroy(&b->GetObject());
    }

    auto* box = Box("Box", {0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(host::Physics::Overlap(*Sphere("Near face", {1.4f, 0, 0}, 0.5f), *box));
    EXPECT_FALSE(host::Physics::Overlap(*Sphere("Off corner", {1.4f, 1.4f, 1.4f}, 0.5f), *box));
    EXPECT_TRUE(host::Physics::Overlap(*Sphere("S1", {5, 0, 0}, 1), *Sphere("S2", {6.5f, 0, 0}, 1)));
    EXPECT_FALSE(host::Physics::Overlap(*Sphere("S3", {5, 0, 0}, 1), *Sphere("S4", {7.5f, 0, 0}, 1)));

    // Scale stretches shapes: the parent's and the collider's own centre and size.
    host::Object* parent = host->CreateObject("Scaled");
    parent->GetTransform().localScale = {3, 1, 1};
    auto* wide = Box("Wide", {0, 10, 0}, {1, 1, 1});
    wide->GetObject().SetParent(parent, false);
    wide->GetTransform().localPosition = {0, 10, 0};
    EXPECT_TRUE(host::Physics::Overlap(*wide, *Sphere("At 1.9", {1.9f, 10, 0}, 0.5f)));
    EXPECT_FALSE(host::Physics::Overlap(*wide, *Sphere("At 2.1", {2.1f, 10, 0}, 0.5f)));
    auto* grown = Sphere("Grown", {0, 20, 0}, 0.5f);
    grown->GetTransform().localScale = {1, 4, 1};
    grown->center = {0, 1, 0};  // 4 units up in the world
    EXPECT_TRUE(host::Physics::Overlap(*grown, *Sphere("Above", {0, 24 + 2.4f, 0}, 0.5f)));
}

TEST_F(PhysicsTest, TriggerContactsBeginAndEndOncePerPhysicsStepOnBothObjects) {
    std::vector<std::string> heard;
    auto* gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
    gate->GetObject().AddComponent<Listener>()->heard = &heard;
    auto* walker = Sphere("Walker", {-5, 0, 0}, 0.5f);
    walker->GetObject().AddComponent<Listener>()->heard = &heard;
    auto* body = walker->GetObject().AddComponent<host::Rigidbody>();
    auto* wall = Box("Wall", {0, 0, 0}, {1, 1, 1});  // static: it never meets the static gate
    wall->GetObject().AddComponent<Listener>()->heard = &heard;
    StepFrames(3);
    EXPECT_TRUE(heard.empty());

    // The move takes effect in the next physics step, before contacts are looked at.
    body->MovePosition({0, 0, 0});
    EXPECT_EQ(walker->GetTransform().Position(), (Vector3{-5, 0, 0}));
    host->Step(host->FixedStep());
    EXPECT_EQ(walker->GetTransform().Position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(heard, (std::vector<std::string>{"Gate enter Walker", "Walker enter Gate"}));
    StepFrames(5);
    EXPECT_EQ(heard.size(), 2u) << "staying inside is no new contact";

    heard.clear();
    body->MovePosition({5, 0, 0});
    host->Step(host->FixedStep());
    EXPECT_EQ(heard, (std::vector<std::string>{"Gate exit Walker", "Walker exit Gate"}));

    // A frame that jumps in and out between two physics steps sees nothing.
    heard.clear();
    walker->GetTransform().localPosition = {0, 0, 0};
    walker->GetTransform().localPosition = {5, 0, 0};
    host->Step(host->FixedStep());
    EXPECT_TRUE(heard.empty());

    // Two solid colliders never report; a disabled trigger forgets its contact without an exit.
    walker->GetTransform().localPosition = {0, 0, 0};
    gate->isTrigger = false;
    host->Step(host->FixedStep());
    EXPECT_TRUE(heard.empty());
    gate->isTrigger = true;
    host->Step(host->FixedStep());
    EXPECT_EQ(heard, (std::vector<std::string>{"Gate enter Walker", "Walker enter Gate"}));
    heard.clear();
    gate->SetEnabled(false);
    host->Step(host->FixedStep());
    EXPECT_TRUE(heard.empty());
    gate->SetEnabled(true);
    host->Step(host->FixedStep());
    EXPECT_THAT(heard, ::testing::UnorderedElementsAre("Gate enter Walker", "Walker enter Gate"));

    // Hidden or destroyed: gone from physics, and nobody hears of it.
    heard.clear();
    walker->GetObject().SetActive(false);
    host->Step(host->FixedStep());
    walker->GetObject().SetActive(true);
    host->Step(host->FixedStep());
    EXPECT_THAT(heard, ::testing::UnorderedElementsAre("Gate enter Walker", "Walker enter Gate"));
    heard.clear();
    host::Destroy(&walker->GetObject());
    host->Step(host->FixedStep());
    EXPECT_TRUE(heard.empty());
}

TEST_F(PhysicsTest, ContactsAreLookedAtEveryPhysicsStepOfAFrame) {
    std::vector<std::string> heard;
    Box("Gate", {0, 0, 0}, {1, 1, 1}, true)->GetObject().AddComponent<Listener>()->heard = &heard;
    auto* walker = Sphere("Walker", {0, 0, 0}, 0.2f);
    auto* body = walker->GetObject().AddComponent<host::Rigidbody>();
    // Moves one unit per physics step, from inside to far out: the exit comes in the second step.
    struct Mover : host::Behaviour {
        host::Rigidbody* body = nullptr;
        void OnPhysicsStep() override { body->MovePosition(GetTransform().Position() + Vector3{1, 0, 0}); }
    };
    host->Step(host->FixedStep());
    ASSERT_EQ(heard, (std::vector<std::string>{"Gate enter Walker"}));
    walker->GetObject().AddComponent<Mover>()->body = body;
    host->Step(host->FixedStep() * 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"Gate enter Walker", "Gate exit Walker"}));
    EXPECT_NEAR(walker->GetTransform().Position().x, 3, 1e-4);
}

}  // namespace
