// The navigation agent walking straight on the floor plane in the physics step, and the obstacle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/core/Host.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshObstacle.h"
#include "host/scene/SceneReader.h"
#include "tests/support/HostFixture.h"

namespace {

using host::NavMeshAgent;
using host::Vector3;

constexpr float STEP = 0.02f;  // the host's fixed step: one physics step a frame

class NavMeshAgentTest : public testsupport::HostTest {
protected:
    NavMeshAgent* Agent(Vector3 at, float speed, float stopping) {
        host::Object* o = host->CreateObject("Walker");
        o->GetTransform().localPosition = at;
        auto* agent = o->AddComponent<NavMeshAgent>();
        agent->speed = speed;
        agent->stoppingDistance = stopping;
        return agent;
    }
    // This reads the object's place, which differs from the agent's own `Position()` once
    // `updatePosition` is off.
    static Vector3 At(const NavMeshAgent* agent) { return agent->GetTransform().Position(); }
};

TEST_F(NavMeshAgentTest, WalksStraightOnTheFloorPlaneAndStopsAtTheStoppingDistance) {
    NavMeshAgent* agent = Agent({0, 1, 0}, 2, 1);
    StepFrames(3, STEP);
    EXPECT_EQ(At(agent), (Vector3{0, 1, 0})) << "no destination: it stands";

    // A destination above the floor: the height is left out of every distance.
    agent->SetDestination({0, 3, 5});
    // From (0, 1, 0) to (0, 3, 5) the floor distance is 5; with the height counted it would be the
    // root of 29, about 5.39.
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 5);
    StepFrames(1, STEP);
    // Speed 2 for 0.02 s makes 0.04.
    EXPECT_NEAR(At(agent).z, 0.04f, 1e-5);
    EXPECT_FLOAT_EQ(At(agent).y, 1) << "it keeps its own height";
    EXPECT_NEAR(agent->Velocity().z, 2, 1e-4);
    EXPECT_NEAR(agent->DesiredVelocity().z, 2, 1e-4);

    // 4 units to the stopping point at 0.04 a step: it ends just inside it and stands.
    StepFrames(120, STEP);
    // The first step left 3.96 units to go, which is 99 steps, so 120 are more than enough. The
    // agent ends TOLERANCE past the stopping point, which is why the remaining distance below is
    // strictly less than the stopping distance.
    EXPECT_NEAR(At(agent).z, 4 + NavMeshAgent::TOLERANCE, 1e-5);
    StepFrames(5, STEP);
    EXPECT_NEAR(At(agent).z, 4 + NavMeshAgent::TOLERANCE, 1e-5) << "it does not creep on";
    EXPECT_LT(agent->RemainingDistance(), agent->stoppingDistance);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
    EXPECT_EQ(agent->DesiredVelocity(), Vector3::Zero());
}

TEST_F(NavMeshAgentTest, StoppedDisabledAndPositionSwitchesHoldItWhereItIs) {
    NavMeshAgent* agent = Agent({0, 0, 0}, 1, 0);
    agent->SetDestination({10, 0, 0});
    StepFrames(10, STEP);
    const Vector3 before = At(agent);
    // Ten steps of 0.02 s at speed 1 make 0.2.
    EXPECT_NEAR(before.x, 0.2f, 1e-5);

    agent->SetStopped(true);
    StepFrames(10, STEP);
    // The comparison is exact, because a held agent must not be moved at all, not even by a
    // rounding error.
    EXPECT_EQ(At(agent), before);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
    agent->SetStopped(false);

    agent->SetEnabled(false);
    StepFrames(10, STEP);
    EXPECT_EQ(At(agent), before);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
    agent->SetEnabled(true);
    StepFrames(10, STEP);
    // 0.2 from before and 0.2 from these ten steps: the steps spent stopped or disabled are not
    // caught up.
    EXPECT_NEAR(At(agent).x, 0.4f, 1e-5) << "the destination was kept";

    // Without updatePosition the agent walks a place of its own and the object stays; turning
    // follows updateRotation.
    agent->updatePosition = false;
    agent->updateRotation = true;
    StepFrames(10, STEP);
    EXPECT_NEAR(At(agent).x, 0.4f, 1e-5);
    // The agent's own place went on from 0.4 to 0.6 while the object stayed at 0.4.
    EXPECT_NEAR(agent->Position().x, 0.6f, 1e-5);
    EXPECT_NEAR(agent->GetTransform().Forward().x, 1, 1e-5);
}

TEST_F(NavMeshAgentTest, TheSameStepsGiveTheSamePlacesAndTheSceneSetsItsFields) {
    // Each call walks a new agent from the same start. Frames of 1/60 s are shorter than the fixed
    // step, so some pass without a physics step. 90 of them last 1.5 s, enough for about 2.25 of
    // the 5 units, so the places are compared in mid-walk, and exactly.
    auto walk = [&](float frameTime) {
        NavMeshAgent* agent = Agent({1, 0, 1}, 1.5f, 0.5f);
        agent->SetDestination({-3, 0, 4});
        StepFrames(90, frameTime);
        return At(agent);
    };
    EXPECT_EQ(walk(1.0f / 60), walk(1.0f / 60));

    host::AssetScope scope;
    std::string error;
    host::Object* read = host::SceneReader::ReadTemplate(R"({"name": "Guide", "components": [
        {"type": "NavMeshAgent", "fields": {"speed": 2.5, "stoppingDistance": 1.2, "updatePosition": true,
         "updateRotation": false}},
        {"type": "NavMeshObstacle", "enabled": false}]})",
                                                         host->ActiveScene(), scope, "guide.json", error);
    ASSERT_NE(read, nullptr) << error;
    auto* agent = read->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->speed, 2.5f);
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 1.2f);
    EXPECT_FALSE(agent->updateRotation);
    auto* obstacle = read->GetComponent<host::NavMeshObstacle>();
    ASSERT_NE(obstacle, nullptr);
    // "enabled" stands beside "type" and not among the "fields", as it switches the component
    // itself.
    EXPECT_FALSE(obstacle->IsEnabled());
}

}  // namespace
