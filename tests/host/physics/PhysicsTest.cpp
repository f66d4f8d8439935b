// Overlap tests of the collider shapes, and trigger contacts over physics steps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/physics/CharacterController.h"
#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/Camera.h"
#include "host/scene/SceneReader.h"
#include "tests/host/physics/PhysicsFixture.h"

namespace {

using host::Quaternion;
using host::Vector3;

using physicstest::Listener;
using physicstest::PhysicsTest;

// Overlap is given the two colliders directly, so none of these checks needs a physics step.
TEST_F(PhysicsTest, ShapesOverlapWhereTheyReallyMeet) {
    struct Case {
        const char* what;
        Vector3 aAt, aSize;
        float aTurn;  // degrees about y
        Vector3 bAt, bSize;
        float bTurn;
        bool overlap;
    };
    // Faces that just touch count as overlapping: half sizes 1 + 1 equal the distance of 2. For
    // the turned corner the limit is 1.414 + 1 = 2.414, so 2.3 meets and 2.5 does not. A box
    // wholly inside another overlaps too, although no faces cross.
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
        // The answer must not depend on which shape is passed first.
        EXPECT_EQ(host::Physics::Overlap(*b, *a), c.overlap) << c.what;
        host::Destroy(&a->GetObject());
        host::Destroy(&b->GetObject());
    }

    auto* box = Box("Box", {0, 0, 0}, {2, 2, 2});
    // The sphere reaches in to x = 0.9, past the face at 1.
    EXPECT_TRUE(host::Physics::Overlap(*Sphere("Near face", {1.4f, 0, 0}, 0.5f), *box));
    // On each axis alone the sphere reaches 0.1 into the box, but its distance to the corner (1,
    // 1, 1) is 0.4 * sqrt(3) = 0.693, more than its radius. Comparing bounding boxes would wrongly
    // report an overlap.
    EXPECT_FALSE(host::Physics::Overlap(*Sphere("Off corner", {1.4f, 1.4f, 1.4f}, 0.5f), *box));
    // The radii add up to 2: centres 1.5 apart overlap, and 2.5 apart, in the next check, do not.
    EXPECT_TRUE(host::Physics::Overlap(*Sphere("S1", {5, 0, 0}, 1), *Sphere("S2", {6.5f, 0, 0}, 1)));
    EXPECT_FALSE(host::Physics::Overlap(*Sphere("S3", {5, 0, 0}, 1), *Sphere("S4", {7.5f, 0, 0}, 1)));

    // Scale stretches shapes: the parent's and the collider's own centre and size.
    host::Object* parent = host->CreateObject("Scaled");
    // Stretched three times along x, the unit box below reaches 1.5 to each side instead of 0.5.
    parent->GetTransform().localScale = {3, 1, 1};
    auto* wide = Box("Wide", {0, 10, 0}, {1, 1, 1});
    wide->GetObject().SetParent(parent, false);
    // Set once more after the parenting, so the box stands at height 10 under its parent whatever
    // SetParent did to its position.
    wide->GetTransform().localPosition = {0, 10, 0};
    // This sphere reaches in to x = 1.4, inside the stretched face at 1.5. The next one stops at
    // 1.6.
    EXPECT_TRUE(host::Physics::Overlap(*wide, *Sphere("At 1.9", {1.9f, 10, 0}, 0.5f)));
    EXPECT_FALSE(host::Physics::Overlap(*wide, *Sphere("At 2.1", {2.1f, 10, 0}, 0.5f)));
    auto* grown = Sphere("Grown", {0, 20, 0}, 0.5f);
    // A sphere stays round under uneven scale. To touch the sphere above, whose lowest point is
    // 26.4 - 0.5 = 25.9, it needs a radius of at least 1.9 around y = 24. The largest scale gives
    // 0.5 * 4 = 2, and the unscaled 0.5 would fall short.
    grown->GetTransform().localScale = {1, 4, 1};
    grown->center = {0, 1, 0};  // 4 units up in the world
    EXPECT_TRUE(host::Physics::Overlap(*grown, *Sphere("Above", {0, 24 + 2.4f, 0}, 0.5f)));
}

TEST_F(PhysicsTest, CapsulesOverlapWhereTheyReallyMeet) {
    // A capsule standing at the origin, radius 0.5, height 2: its end spheres sit at y = -0.5 and 0.5.
    auto* capsule = Capsule("Capsule", {0, 0, 0}, 0.5f, 2);
    struct Case {
        const char* what;
        // A function rather than a collider, so each shape is created when its turn comes and can
        // be destroyed before the next.
        std::function<host::Collider*()> make;
        bool overlap;
    };
    // A capsule acts as the line between its end centres, thickened by the radius. Against spheres
    // and other capsules the limit is therefore a distance of 0.5 + 0.5 = 1 from that line.
    const Case cases[] = {
        {"sphere on the top end",
         [&] {
             // Exactly 1 above the upper end centre at y = 0.5: touching counts.
             return Sphere("S", {0, 1.5f, 0}, 0.5f);
         },
         true},
        {"sphere above the top end",
         [&] {
             return Sphere("S", {0, 1.6f, 0}, 0.5f);
         },
         false},
        {"sphere at the side",
         [&] {
             return Sphere("S", {0.9f, 0, 0}, 0.5f);
         },
         true},
        {"sphere off the side",
         [&] {
             return Sphere("S", {1.1f, 0, 0}, 0.5f);
         },
         false},
        {"box beside",
         [&] {
             // The box's face is at x = 0.4, inside the capsule's side at 0.5. In the next case it
             // is at 0.7.
             return Box("B", {0.9f, 0, 0}, {1, 1, 1});
         },
         true},
        {"box a little way off",
         [&] {
             return Box("B", {1.2f, 0, 0}, {1, 1, 1});
         },
         false},
        {"floor under the end",
         [&] {
             // The floor's top is at y = -0.95, just above the capsule's lowest point at -1. A
             // tenth lower, at -1.05, it is clear.
             return Box("B", {0, -1.05f, 0}, {2, 0.2f, 2});
         },
         true},
        {"floor below the end",
         [&] {
             return Box("B", {0, -1.15f, 0}, {2, 0.2f, 2});
         },
         false},
        {"box holding it whole",
         [&] {
             // The surfaces do not cross here, so the shapes must be treated as solid for this to
             // count.
             return Box("B", {0, 0, 0}, {10, 10, 10});
         },
         true},
        {"capsule crossing in front",
         [&] {
             auto* c = Capsule("C", {0, 0, 0.9f}, 0.5f, 4);
             // Direction 0 lays the capsule along x. The two axes then cross 0.9 apart, less than
             // the summed radii of 1; the next case has 1.1.
             c->direction = 0;
             return c;
         },
         true},
        {"capsule crossing further off",
         [&] {
             auto* c = Capsule("C", {0, 0, 1.1f}, 0.5f, 4);
             c->direction = 0;
             return c;
         },
         false},
    };
    for (const Case& c : cases) {
        host::Collider* other = c.make();
        EXPECT_EQ(host::Physics::Overlap(*capsule, *other), c.overlap) << c.what;
        EXPECT_EQ(host::Physics::Overlap(*other, *capsule), c.overlap) << c.what;
        host::Destroy(&other->GetObject());
    }

    // Turned onto its side, a long capsule reaches along x and no longer up.
    auto* lying = Capsule("Lying", {0, 20, 0}, 0.5f, 4);
    // Now it reaches x = 2, and the sphere at 2.4 comes in to 1.9.
    lying->GetTransform().localRotation = Quaternion::Euler(0, 0, 90);
    EXPECT_TRUE(host::Physics::Overlap(*lying, *Sphere("Along", {2.4f, 20, 0}, 0.5f)));
    // Upright it would reach y = 22 and meet this sphere, whose lowest point is 20.7. Lying down
    // it ends at 20.5.
    EXPECT_FALSE(host::Physics::Overlap(*lying, *Sphere("Over", {0, 21.2f, 0}, 0.5f)));
    // Scale across the axis grows the radius.
    auto* wide = Capsule("Wide", {0, 40, 0}, 0.5f, 2);
    // The radius becomes 0.5 * 2 = 1, enough for a sphere that comes in to x = 0.9. Without the
    // scale there would be a gap of 0.4.
    wide->GetTransform().localScale = {2, 1, 2};
    EXPECT_TRUE(host::Physics::Overlap(*wide, *Sphere("Near", {1.4f, 40, 0}, 0.5f)));
}

// The steps build on each other: where the walker stands and which contact is already known carry
// over from one block to the next, so their order matters.
TEST_F(PhysicsTest, TriggerContactsBeginAndEndOncePerPhysicsStepOnBothObjects) {
    // All three listeners share this list, so it holds the order of calls across objects, and a
    // word from the wall would show up too.
    std::vector<std::string> heard;
    auto* gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
    gate->GetObject().AddComponent<Listener>()->heard = &heard;
    auto* walker = Sphere("Walker", {-5, 0, 0}, 0.5f);
    walker->GetObject().AddComponent<Listener>()->heard = &heard;
    // The body is what lets the walker meet the gate, which has none: a pair without a body makes
    // no contact, as the wall shows.
    auto* body = walker->GetObject().AddComponent<host::Rigidbody>();
    auto* wall = Box("Wall", {0, 0, 0}, {1, 1, 1});  // static: it never meets the static gate
    wall->GetObject().AddComponent<Listener>()->heard = &heard;
    StepFrames(3);
    EXPECT_TRUE(heard.empty());

    // The move takes effect in the next physics step, before contacts are looked at.
    body->MovePosition({0, 0, 0});
    // MovePosition alone leaves the transform as it was.
    EXPECT_EQ(walker->GetTransform().Position(), (Vector3{-5, 0, 0}));
    // A frame of exactly one fixed step, so one physics step runs.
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
    // The walker stands outside at x = 5 from the exit before. Contacts are judged by where things
    // are at the physics step, not by the places they were given in between.
    walker->GetTransform().localPosition = {0, 0, 0};
    walker->GetTransform().localPosition = {5, 0, 0};
    host->Step(host->FixedStep());
    EXPECT_TRUE(heard.empty());

    // Two solid colliders never report; a disabled trigger forgets its contact without an exit.
    walker->GetTransform().localPosition = {0, 0, 0};
    // With neither collider a trigger the pair is silent, though the walker stands in the middle
    // of the gate.
    gate->isTrigger = false;
    host->Step(host->FixedStep());
    EXPECT_TRUE(heard.empty());
    // The walker has not moved, yet the pair counts as new once one side is a trigger again.
    gate->isTrigger = true;
    host->Step(host->FixedStep());
    EXPECT_EQ(heard, (std::vector<std::string>{"Gate enter Walker", "Walker enter Gate"}));
    heard.clear();
    // Disabled with the walker inside. Since the contact is forgotten, enabling it again reports a
    // second enter with no exit between them.
    gate->SetEnabled(false);
    host->Step(host->FixedStep());
    EXPECT_TRUE(heard.empty());
    gate->SetEnabled(true);
    host->Step(host->FixedStep());
    // Which side hears first is left open here, unlike in the checks above.
    EXPECT_THAT(heard, ::testing::UnorderedElementsAre("Gate enter Walker", "Walker enter Gate"));

    // Hidden or destroyed: gone from physics, and nobody hears of it.
    heard.clear();
    // Hidden for one whole physics step. An exit in that step would stay in the list and fail the
    // check below, which allows just the two new enters.
    walker->GetObject().SetActive(false);
    host->Step(host->FixedStep());
    walker->GetObject().SetActive(true);
    host->Step(host->FixedStep());
    EXPECT_THAT(heard, ::testing::UnorderedElementsAre("Gate enter Walker", "Walker enter Gate"));
    heard.clear();
    // Destroyed while inside the gate: the gate hears no exit.
    host::Destroy(&walker->GetObject());
    host->Step(host->FixedStep());
    EXPECT_TRUE(heard.empty());
}

TEST_F(PhysicsTest, ContactsAreLookedAtEveryPhysicsStepOfAFrame) {
    std::vector<std::string> heard;
    // Only the gate listens here, so each contact change adds one line.
    Box("Gate", {0, 0, 0}, {1, 1, 1}, true)->GetObject().AddComponent<Listener>()->heard = &heard;
    auto* walker = Sphere("Walker", {0, 0, 0}, 0.2f);
    auto* body = walker->GetObject().AddComponent<host::Rigidbody>();
    // Moves one unit per physics step, from inside to far out: the exit comes in the second step.
    struct Mover : host::Behaviour {
        host::Rigidbody* body = nullptr;
        // Starts from the position reached so far, so the moves add up over the steps of a frame.
        // Contact ends beyond x = 0.5 + 0.2 = 0.7, which the first move to x = 1 already passes.
        void OnPhysicsStep() override { body->MovePosition(GetTransform().Position() + Vector3{1, 0, 0}); }
    };
    // The walker gets its enter at rest, before the mover is added.
    host->Step(host->FixedStep());
    ASSERT_EQ(heard, (std::vector<std::string>{"Gate enter Walker"}));
    walker->GetObject().AddComponent<Mover>()->body = body;
    // One frame holding three physics steps. The final x of 3 shows that the mover ran and its
    // move took effect in each of them.
    host->Step(host->FixedStep() * 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"Gate enter Walker", "Gate exit Walker"}));
    EXPECT_NEAR(walker->GetTransform().Position().x, 3, 1e-4);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, ForcesAndImpulsesAreRecordedOnTheBodyThatDoesNotMoveByThem) {
    auto* body = Sphere("Ball", {0, 0, 0}, 0.5f)->GetObject().AddComponent<host::Rigidbody>();
    // Even a body that is not kinematic stays where it is: the forces are only written down for a
    // test to read.
    body->isKinematic = false;
    body->AddForce({0, 5, 0});
    body->AddForceAtPosition({1, 0, 0}, {0, 0.5f, 0}, host::ForceMode::Impulse);
    StepFrames(10);
    EXPECT_EQ(body->GetTransform().Position(), Vector3::Zero());
    // Ten frames have passed and both entries are still there, in the order they were made. The
    // assertion also guards the indexing below.
    ASSERT_EQ(body->AppliedForces().size(), 2u);
    EXPECT_EQ(body->AppliedForces()[0].force, (Vector3{0, 5, 0}));
    EXPECT_EQ(body->AppliedForces()[0].mode, host::ForceMode::Force);
    // A force without a point of attack leaves the position empty, which differs from a force
    // applied at the origin.
    EXPECT_FALSE(body->AppliedForces()[0].position);
    EXPECT_EQ(body->AppliedForces()[1].mode, host::ForceMode::Impulse);
    EXPECT_EQ(body->AppliedForces()[1].position, (Vector3{0, 0.5f, 0}));

    // A body pushed every frame keeps only the latest pushes.
    for (int i = 0; i < 300; ++i) body->AddForce({static_cast<float>(i), 0, 0});
    // The list is capped, and the oldest entries make room: the push with i = 299 is still the
    // last one.
    ASSERT_EQ(body->AppliedForces().size(), host::Rigidbody::RECORD_LIMIT);
    EXPECT_EQ(body->AppliedForces().back().force.x, 299);
    body->ClearAppliedForces();
    EXPECT_TRUE(body->AppliedForces().empty());

    EXPECT_EQ(host::Physics::Gravity(), (Vector3{0, -9.81f, 0}));
}

// Reads components from JSON and checks both the plain fields and the world shapes worked out from
// them.
TEST_F(PhysicsTest, ShapesBodiesControllersAndCamerasComeFromSceneData) {
    const char* scene = R"({"objects": [
      {"name": "Player", "position": {"x": 0, "y": 1, "z": 0}, "components": [
         {"type": "CharacterController", "fields": {"center": {"x": 0, "y": 0.1, "z": 0}, "radius": 0.4, "height": 1.8}},
         {"type": "Rigidbody", "fields": {"isKinematic": false, "useGravity": false, "constraints": 112}}]},
      {"name": "Eye", "tag": "MainCamera", "components": [
         {"type": "Camera", "fields": {"fieldOfView": 70, "nearPlane": 0.1, "farPlane": 500}}]},
      {"name": "Post", "components": [
         {"type": "CapsuleCollider", "fields": {"isTrigger": true, "center": {"x": 1, "y": 0, "z": 0},
                                                "radius": 0.25, "height": 3, "direction": 2}}]}
    ]})";
    std::vector<host::Object*> roots;
    std::string error;
    // The reader's own error text is printed if it fails, and the test ends before the roots are
    // used.
    ASSERT_TRUE(host::SceneReader::ReadScene(scene, host->ActiveScene(), {}, "test.json", roots, error))
        << error;
    // Nothing may be logged while reading these types and fields.
    EXPECT_TRUE(log->Lines().empty());
    ASSERT_EQ(roots.size(), 3u);

    auto* controller = roots[0]->GetComponent<host::CharacterController>();
    ASSERT_NE(controller, nullptr);
    host::WorldShape capsule = controller->Shape();
    // The centre is at 1 + 0.1 = 1.1. Half the height less the radius is 0.9 - 0.4 = 0.5, so the
    // lower end sphere sits at y = 0.6.
    EXPECT_NEAR(capsule.ends[0].y, 1.1f - 0.5f, 1e-5);
    EXPECT_NEAR(capsule.radius, 0.4f, 1e-6);
    auto* body = roots[0]->GetComponent<host::Rigidbody>();
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
    // The number 112 in the scene must be read as flags that include FreezeRotation.
    EXPECT_TRUE(body->IsFrozen(host::RigidbodyConstraints::FreezeRotation));

    // Found through the MainCamera tag of the second object, so this checks that the tag was read
    // as well.
    auto* camera = host::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->fieldOfView, 70);
    // 0.1 has no exact float form, so this one is compared with a tolerance, while 70 and 500 are
    // exact.
    EXPECT_FLOAT_EQ(camera->nearPlane, 0.1f);
    EXPECT_EQ(camera->farPlane, 500);

    auto* post = roots[2]->GetComponent<host::CapsuleCollider>();
    ASSERT_NE(post, nullptr);
    EXPECT_TRUE(post->isTrigger);
    host::WorldShape lying = post->Shape();
    // Direction 2 lays the capsule along z, with its end centres at 3 / 2 - 0.25 = 1.25 either
    // side and the negative end first.
    EXPECT_NEAR(lying.ends[0].z, -1.25f, 1e-5);
    EXPECT_NEAR(lying.ends[1].z, 1.25f, 1e-5);
    // The object has no position in the scene, so the offset of 1 comes from the collider's own
    // centre.
    EXPECT_NEAR(lying.center.x, 1, 1e-5);
}

}  // namespace
