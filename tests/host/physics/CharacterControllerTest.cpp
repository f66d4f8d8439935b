// The character controller: moves that stop at solid colliders and slide along them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "host/physics/CharacterController.h"
#include "host/physics/Physics.h"
#include "tests/host/physics/PhysicsFixture.h"

namespace {

using host::CharacterController;
using host::CollisionFlags;
using host::Vector3;
using physicstest::PhysicsTest;

constexpr float SKIN = CharacterController::SKIN;

// Walks its controller every physics step as a first-person walker does: a steady push to the
// ground while grounded, world gravity while not.
class Walker : public host::Behaviour {
public:
    Vector3 walk;  // units per second, across the ground
    float stick = 1;  // the push to the ground while grounded, units per second
    float fall = 0;
    std::vector<std::string> hits;
    std::vector<host::ControllerHitInfo> hitInfos;

    void OnPhysicsStep() override {
        auto* controller = GetObject().GetComponent<CharacterController>();
        const float dt = GetObject().GetHost().FixedStep();
        fall = controller->IsGrounded() ? -stick : fall + host::Physics::Gravity().y * dt;
        controller->Move((walk + Vector3{0, fall, 0}) * dt);
    }
    void OnControllerHit(const host::ControllerHitInfo& hit) override {
        hits.push_back(hit.collider->GetObject().name);
        hitInfos.push_back(hit);
    }
};

class CharacterControllerTest : public PhysicsTest {
protected:
    // A floor whose top is at y = 0, `side` units square around the origin.
    void Floor(float side = 20) { Box("Floor", {0, -0.5f, 0}, {side, 1, side}); }

    // A controller of radius 0.5 and height 2, its centre at `at`.
    CharacterController* Player(Vector3 at, bool walking = true) {
        host::Object* o = host->CreateObject("Player");
        o->GetTransform().localPosition = at;
        auto* controller = o->AddComponent<CharacterController>();
        if (walking) walker = o->AddComponent<Walker>();
        return controller;
    }
    Vector3 At(const CharacterController* c) const { return c->GetTransform().Position(); }

    // A slope rising along +z at `degrees`, its surface meeting the floor (y = 0) at z = `foot`.
    void Ramp(float degrees, float foot) {
        const float a = degrees * host::DEG2RAD;
        const Vector3 along{0, std::sin(a), std::cos(a)}, up{0, std::cos(a), -std::sin(a)};
        // Starting a little under the floor, so no edge sticks out at the foot.
        const Vector3 start = Vector3{0, 0, foot} - along * 0.5f;
        auto* box = Box("Ramp", start + along * 10 - up * 0.5f, {20, 1, 20});
        box->GetTransform().localRotation = host::Quaternion::Euler(-degrees, 0, 0);
    }
    // A block across the way, `rise` high, its near face at z = `near`.
    void Step(float rise, float near) { Box("Step", {0, rise / 2, near + 5}, {20, rise, 10}); }

    Walker* walker = nullptr;
};

TEST_F(CharacterControllerTest, FallsOntoTheFloorAndStandsThere) {
    Floor();
    auto* player = Player({0, 3, 0});
    StepFrames(90);
    ASSERT_TRUE(player->IsGrounded());
    EXPECT_EQ(player->Flags(), CollisionFlags::Below);
    EXPECT_GE(At(player).y, 1 + SKIN - 1e-5f);
    EXPECT_LE(At(player).y, 1 + SKIN + 1e-3f);
    EXPECT_THAT(walker->hits, ::testing::Each(std::string("Floor")));

    // Standing: the push to the ground moves it no further, so it stands still.
    const Vector3 standing = At(player);
    for (int i = 0; i < 60; ++i) {
        host->Step(host->FixedStep());
        ASSERT_TRUE(player->IsGrounded()) << "step " << i;
        ASSERT_EQ(At(player), standing) << "step " << i;
        ASSERT_EQ(player->Velocity(), Vector3::Zero()) << "step " << i;
    }
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksInto) {
    Floor();
    Box("Wall", {2.25f, 2, 0}, {0.5f, 4, 20});  // its face at x = 2
    auto* player = Player({0, 1 + SKIN, 0});
    walker->walk = Vector3{1, 0, 1}.Normalized() * 5;
    StepFrames(60);

    // Stopped at the wall, and the share of the walk along the wall went on: 5 / sqrt(2) a second.
    EXPECT_NEAR(At(player).x, 1.5f - SKIN, 1e-3);
    EXPECT_NEAR(At(player).z, 5 / 1.41421356f, 0.02);
    EXPECT_NEAR(At(player).y, 1 + SKIN, 1e-3);
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_EQ(player->Flags(), CollisionFlags::Sides | CollisionFlags::Below);
    EXPECT_NEAR(player->Velocity().x, 0, 1e-3);
    EXPECT_NEAR(player->Velocity().z, 5 / 1.41421356f, 1e-2);

    auto wallHit =
        std::find_if(walker->hitInfos.begin(), walker->hitInfos.end(),
                     [](const host::ControllerHitInfo& h) { return h.collider->GetObject().name == "Wall"; });
    ASSERT_NE(wallHit, walker->hitInfos.end());
    EXPECT_NEAR(wallHit->normal.x, -1, 1e-4);
    EXPECT_NEAR(wallHit->point.x, 2, 1e-4);
    EXPECT_EQ(wallHit->controller, player);
}

TEST_F(CharacterControllerTest, NeverPassesThroughAWall) {
    // A thin wall across the way, its near face at z = 3; from a walk to far more than the wall
    // is thick in one physics step.
    Floor();
    Box("Wall", {0, 2, 3.05f}, {20, 4, 0.1f});
    for (float speed : {3.0f, 5.0f, 50.0f, 500.0f}) {
        auto* player = Player({0, 1 + SKIN, 0});
        walker->walk = {0, 0, speed};
        for (int frame = 0; frame < 60; ++frame) {
            host->Step(1.0f / 60);
            ASSERT_LE(At(player).z, 2.5f) << "speed " << speed << ", frame " << frame;
        }
        EXPECT_GT(At(player).z, 2.5f - 2 * SKIN) << "speed " << speed;
        host::Destroy(&player->GetObject());
        host->Step(0);
    }
}

TEST_F(CharacterControllerTest, WalksOffAnEdgeAndFalls) {
    Floor(4);  // its edge at x = 2
    auto* player = Player({0, 1 + SKIN, 0});
    StepFrames(2);
    walker->walk = {3, 0, 0};
    for (int frame = 0; frame < 120; ++frame) {
        host->Step(1.0f / 60);
        if (At(player).x < 2) {
            ASSERT_TRUE(player->IsGrounded()) << "frame " << frame;
        }
    }
    EXPECT_FALSE(player->IsGrounded());
    EXPECT_EQ(player->Flags(), CollisionFlags::None);
    EXPECT_LT(At(player).y, -2);
    EXPECT_LT(player->Velocity().y, -5);
}

TEST_F(CharacterControllerTest, FlagsSayWhereAMoveTouched) {
    Floor();
    Box("Wall", {2.25f, 2, 0}, {0.5f, 4, 20});  // its face at x = 2
    Box("Ceiling", {-10, 3.5f, 0}, {4, 1, 4});  // its underside at y = 3
    struct Case {
        const char* what;
        Vector3 from, motion;
        CollisionFlags flags;
        Vector3 to;
    };
    const Case cases[] = {
        {"free", {0, 5, 0}, {0, 0, 1}, CollisionFlags::None, {0, 5, 1}},
        {"down onto the floor", {0, 1.5f, 0}, {0, -1, 0}, CollisionFlags::Below, {0, 1 + SKIN, 0}},
        {"into the wall", {1, 2, 0}, {1, 0, 0}, CollisionFlags::Sides, {1.5f - SKIN, 2, 0}},
        {"up into the ceiling", {-10, 1.5f, 0}, {0, 1, 0}, CollisionFlags::Above, {-10, 2 - SKIN, 0}},
        {"along the floor it stands on", {0, 1 + SKIN, 0}, {1, 0, 0}, CollisionFlags::None, {1, 1 + SKIN, 0}},
        {"sunk into the floor, lifted out", {0, 0.8f, 0}, {0, 0, 0}, CollisionFlags::None, {0, 1 + SKIN, 0}},
    };
    for (const Case& c : cases) {
        auto* player = Player(c.from, false);
        EXPECT_EQ(player->Move(c.motion), c.flags) << c.what;
        EXPECT_EQ(player->Flags(), c.flags) << c.what;
        Vector3 at = At(player);
        EXPECT_NEAR(at.x, c.to.x, 1e-3) << c.what;
        EXPECT_NEAR(at.y, c.to.y, 1e-3) << c.what;
        EXPECT_NEAR(at.z, c.to.z, 1e-3) << c.what;
        host::Destroy(&player->GetObject());
        host->Step(0);
    }
}

// Walking as the first-person walker does (across the ground, pushed down hard while grounded)
// goes up what is gentle or low enough and is held back by what is not.
TEST_F(CharacterControllerTest, WalksUpGentleRampsAndLowStepsButNotSteepOrHighOnes) {
    struct Case {
        const char* what;
        std::function<void()> build;
        bool climbs;
        float slope = 0, rise = 0;  // of the ground walked onto
        float slopeLimit = 45, stepOffset = 0.3f;
    };
    const Case cases[] = {
        {"a 10 degree ramp", [&] { Ramp(10, 1); }, true, 10},
        {"a 30 degree ramp", [&] { Ramp(30, 1); }, true, 30},
        {"a 5 cm step", [&] { Step(0.05f, 1); }, true, 0, 0.05f},
        {"a 25 cm step", [&] { Step(0.25f, 1); }, true, 0, 0.25f},
        {"a 60 degree slope", [&] { Ramp(60, 1); }, false},
        {"a 50 cm step", [&] { Step(0.5f, 1); }, false},
        {"a wall", [&] { Step(4, 1); }, false},
        {"a 30 degree ramp above a 20 degree limit", [&] { Ramp(30, 1); }, false, 0, 0, 20},
        {"a 25 cm step with no step offset", [&] { Step(0.25f, 1); }, false, 0, 0, 45, 0},
    };
    for (const Case& c : cases) {
        Floor(40);
        c.build();
        auto* player = Player({0, 1 + SKIN, 0});
        player->slopeLimit = c.slopeLimit;
        player->stepOffset = c.stepOffset;
        walker->stick = 10;
        StepFrames(5);
        walker->walk = {0, 0, 2};
        for (int frame = 0; frame < 120; ++frame) {
            host->Step(1.0f / 60);
            ASSERT_TRUE(player->IsGrounded() || !c.climbs || frame < 1) << c.what << ", frame " << frame;
        }
        const Vector3 at = At(player);
        if (c.climbs) {
            EXPECT_GT(at.z, 3.5f) << c.what;
            // On a slope the lower end stands a little higher above the ground under its centre.
            const float a = c.slope * host::DEG2RAD;
            EXPECT_NEAR(at.y, c.rise + (at.z - 1) * std::tan(a) + 0.5f + 0.5f / std::cos(a), 0.02f) << c.what;
        } else {
            EXPECT_LT(at.z, 1.0f) << c.what;
            EXPECT_LT(at.y, 1.3f) << c.what;
        }
        for (host::Object* root : host->ActiveScene().Roots()) host::Destroy(root);
        host->Step(0);
    }
}

TEST_F(CharacterControllerTest, StaysGroundedWalkingAlongAndDownASlope) {
    Ramp(20, -10);
    auto* player = Player({0, 1 + SKIN + 10 * std::tan(20 * host::DEG2RAD) + 0.1f, 0});
    walker->stick = 10;
    StepFrames(10);
    ASSERT_TRUE(player->IsGrounded());
    const Vector3 start = At(player);
    walker->walk = {2, 0, 0};
    for (int frame = 0; frame < 120; ++frame) {
        host->Step(1.0f / 60);
        ASSERT_TRUE(player->IsGrounded()) << "frame " << frame;
    }
    EXPECT_NEAR(At(player).x, start.x + 4, 0.1f);
    EXPECT_NEAR(At(player).z, start.z, 0.05f) << "slid down the slope";
    EXPECT_NEAR(At(player).y, start.y, 0.05f);

    walker->walk = {0, 0, -2};
    for (int frame = 0; frame < 60; ++frame) {
        host->Step(1.0f / 60);
        ASSERT_TRUE(player->IsGrounded()) << "down, frame " << frame;
    }
    EXPECT_NEAR(At(player).z, start.z - 2, 0.1f);
}

TEST_F(CharacterControllerTest, TriggerVolumesHearTheControllerPass) {
    Floor();
    std::vector<std::string> heard;
    Box("Gate", {0, 1, 5}, {2, 2, 2}, true)->GetObject().AddComponent<physicstest::Listener>()->heard =
        &heard;
    Box("Exhibit", {3, 1, 5}, {1, 1, 1});  // solid and static, beside the way
    auto* player = Player({0, 1 + SKIN, 0});
    player->GetObject().AddComponent<physicstest::Listener>()->heard = &heard;
    // A volume that moves with the player, as a nearby-things detector does: it meets what is
    // static, never its own controller.
    auto* nearby = Sphere("Nearby", {0, 0, 0}, 3);
    nearby->isTrigger = true;
    nearby->GetObject().SetParent(&player->GetObject(), false);
    nearby->GetObject().AddComponent<physicstest::Listener>()->heard = &heard;
    walker->walk = {0, 0, 5};
    StepFrames(120);

    EXPECT_THAT(heard,
                ::testing::IsSupersetOf({"Gate enter Player", "Player enter Gate", "Gate exit Player",
                                         "Player exit Gate", "Nearby enter Exhibit", "Nearby exit Exhibit"}));
    EXPECT_THAT(heard, ::testing::Not(::testing::Contains(::testing::HasSubstr("Nearby enter Player"))));
    EXPECT_THAT(walker->hits, ::testing::Not(::testing::Contains("Exhibit")));
}

}  // namespace
