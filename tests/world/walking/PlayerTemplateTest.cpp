// The packaged player template in every hall: it stands on the floor, its eye looks down past its
// own capsule, and the joystick walks it forward.
#include <gtest/gtest.h>

#include <string>

#include "content/Constants.h"
#include "host/core/Input.h"
#include "host/core/Ray.h"
#include "host/physics/CharacterController.h"
#include "host/physics/Physics.h"
#include "host/scene/Camera.h"
#include "tests/support/AppHost.h"
#include "world/halls/Seams.h"
#include "world/walking/FirstPersonController.h"

namespace {

// Boots the application once and then loads five halls in turn, checking in each the object that
// carries the player tag. The hall gets 30 frames to settle, a ray is cast down from the main
// camera, and a scripted finger then drives the joystick. A failed ASSERT ends the whole run,
// while a failed EXPECT lets the later halls still be checked, so every check prints the hall's
// name.
const char* const HALLS[] = {"Track", "HallOfFame", "SecretHall", "HouseOfOrigins", "ModernHallOfBiathlon"};

class PlayerTemplateTest : public testsupport::AppTest {
protected:
    ~PlayerTemplateTest() override { Seams::ResetClassState(); }
};

TEST_F(PlayerTemplateTest, ThePlayerStandsLooksPastItselfAndWalksInEveryHall) {
    BootToMenu();
    for (const char* hall : HALLS) {
        LoadAndWait(hall);
        StepFrames(30);
        host::Object* player = host->FindWithTag(Constants::PLAYER_TAG);
        ASSERT_TRUE(player) << hall;
        auto* capsule = player->GetComponent<host::CharacterController>();
        ASSERT_TRUE(capsule && player->GetComponent<FirstPersonController>()) << hall;
        EXPECT_TRUE(capsule->IsGrounded()) << hall;

        host::Camera* eye = host::Camera::Main();
        ASSERT_TRUE(eye && eye->GetObject().IsChildOf(*player)) << hall;
        const host::Vector3 from = eye->GetTransform().Position();
        auto below = host::Physics::Raycast(host::Ray(from, -host::Vector3::Up()));
        ASSERT_TRUE(below) << hall;
        EXPECT_NE(below->collider, capsule) << hall;

        const host::Vector3 start = player->GetTransform().Position();
        const host::Vector3 forward = player->GetTransform().Forward();
        host::Input::TouchDown(0, {300, 300});
        StepFrames(1);
        // The finger needs its own frame going down first, as the pad measures the drag from where
        // the touch began: 300 pixels straight up.
        host::Input::TouchMove(0, {300, 600});
        StepFrames(30);
        host::Input::TouchUp(0);
        StepFrames(1);
        // Both start and forward were read before the drag, so the projection works whichever way
        // a hall faces the player.
        const host::Vector3 moved = player->GetTransform().Position() - start;
        // Some halls put a barrier a short way ahead of the start.
        EXPECT_GT(host::Vector3::Dot(moved, forward), 0.2f) << hall;
        EXPECT_NEAR(moved.y, 0, 0.05f) << hall;
    }
}

}  // namespace
