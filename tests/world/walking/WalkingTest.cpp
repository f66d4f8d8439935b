// Walking in first person: looking and its limits, when the view turns, footsteps, and the
// player with its controls off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Input.h"
#include "host/core/Random.h"
#include "host/media/AudioClip.h"
#include "host/media/AudioSource.h"
#include "host/physics/CharacterController.h"
#include "host/physics/Collider.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/Camera.h"
#include "tests/support/HostFixture.h"
#include "world/halls/Seams.h"
#include "world/walking/FirstPersonController.h"
#include "world/walking/MobileInput.h"
#include "world/walking/MouseLook.h"

namespace {

using host::Input;
using host::Vector2;
using host::Vector3;

// Checks the first-person player on a bare host with nothing but a floor, instead of a loaded
// hall. Each test builds its player through one helper, feeds it scripted touches, keys or mouse
// buttons, steps frames, and reads back transforms, recorded sound plays or applied forces. Input
// takes effect when a frame is stepped, so the order of input and steps is part of each test. The
// fixture remembers just the latest player, and tests that loop over cases lift the finger,
// destroy the player and step a frame before building the next.
class WalkingTest : public testsupport::HostTest {
protected:
    WalkingTest() {
        auto* floor = host->CreateObject("Floor");
        // The box is 1 thick, so a centre half a unit down puts its top face at y = 0.
        floor->GetTransform().localPosition = {0, -0.5f, 0};
        floor->AddComponent<host::BoxCollider>()->size = {100, 1, 100};
    }
    ~WalkingTest() override {
        Seams::ResetClassState();
        // One test turns this static flag off. Restoring it here covers a test that ends early on
        // a failed ASSERT.
        Input::simulatePointerWithTouches = true;
    }

    // A player standing on the floor, its eye camera inside the capsule; controls on.
    FirstPersonController* Player(Vector3 at = {0, 1, 0}) {
        // A second call overwrites player, eye and pads but leaves the earlier player in the
        // scene, so the caller destroys that one first.
        player = host->CreateObject("Player");
        player->GetTransform().localPosition = at;
        auto* capsule = player->AddComponent<host::CharacterController>();
        capsule->radius = 0.35f;
        // With half of this height below its origin the player rests near y = 0.9, so the default
        // start at y = 1 drops it a little and a test steps some frames before relying on the
        // ground.
        capsule->height = 1.8f;
        player->AddComponent<host::AudioSource>();
        pads = player->AddComponent<MobileInput>();
        auto* walker = player->AddComponent<FirstPersonController>();
        walker->controlsEnabled = true;
        walker->stepInterval = 0.5f;
        eye = host->CreateObject("Eye", player);
        eye->tag = "MainCamera";
        eye->GetTransform().localPosition = {0, 0.7f, 0};
        eye->AddComponent<host::Camera>();
        return walker;
    }
    static host::AudioClipRef Clip(const std::string& name) {
        return host::AudioClipRef(name, host::AudioClip::Make(name, R"({"length": 0.1})"));
    }
    // Names of the clips played since the last call.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const host::SoundPlay& play : host::AudioSource::Plays()) names.push_back(play.clip);
        // The list of plays is shared by all sources, so reading it also empties it. Tests call
        // this once and ignore the result to forget sounds made while settling.
        host::AudioSource::ClearPlays();
        return names;
    }
    // The joystick pushed forward (left half of the 1920-pixel screen) and held.
    void HoldForward() {
        // Takes two frames and leaves finger 0 down. The drag is purely vertical, so the joystick
        // has no sideways part, and the caller lifts the finger itself.
        Input::TouchDown(0, {200, 200});
        StepFrames(1);
        Input::TouchMove(0, {200, 500});
        StepFrames(1);
    }
    // Angles come back from 0 up to 360, so a quarter turn to the left reads 270 and not -90.
    float Yaw() const { return player->GetTransform().localRotation.EulerAngles().y; }

    host::Object* player = nullptr;
    host::Object* eye = nullptr;
    MobileInput* pads = nullptr;
};

TEST_F(WalkingTest, TheDefaultLimitsHoldYawAndPitchWithinNinetyDegrees) {
    Player();
    StepFrames(1);
    struct Case {
        Vector2 look;  // per turn, after scaling (degrees / sensitivity)
        float yaw, pitch;
    };
    // The limit shows because five turns of 30 degrees would make 150, yet the yaw stops at 90. In
    // the last case 5 a turn becomes 10 degrees, so five turns give a yaw of 50 and a pitch of 360
    // - 50 = 310.
    const Case cases[] = {
        {{15, 0}, 90, 0},                       // 30 degrees a turn, five turns
        {{-15, 0}, 270, 0}, {{0, 15}, 0, 270},  // looking up pitches the camera negatively
        {{0, -15}, 0, 90},  {{5, 5}, 50, 310},  // within the limits nothing is held back
    };
    for (const Case& c : cases) {
        // A fresh MouseLook and identity rotations keep the angles of one case out of the next.
        MouseLook look;
        player->GetTransform().localRotation = eye->GetTransform().localRotation =
            host::Quaternion::Identity();
        look.Init(*player, *eye);
        for (int turn = 0; turn < 5; ++turn) {
            pads->lookTouch.touched = true;
            // The pad divides pixels by 10 when its delta is read, so multiplying by 10 here makes
            // the look value arrive unchanged. Writing the touch directly needs no finger and no
            // frame between turns.
            pads->lookTouch.currentPosition = pads->lookTouch.lastPosition + c.look * 10;
            look.LookRotation(*player, *eye, false);
        }
        const Vector3 body = player->GetTransform().localRotation.EulerAngles();
        const Vector3 camera = eye->GetTransform().localRotation.EulerAngles();
        EXPECT_NEAR(body.y, c.yaw, 1e-3) << c.look.x << ", " << c.look.y;
        EXPECT_NEAR(camera.x, c.pitch, 1e-3) << c.look.x << ", " << c.look.y;
    }
}

TEST_F(WalkingTest, RequiresMousePressTurnsTheViewOnlyWhileThePointerIsHeld) {
    struct Case {
        bool requiresMousePress;
        bool mouseHeld;
        bool turns;
    };
    const Case cases[] = {{true, false, false}, {true, true, true}, {false, false, true}};
    // Otherwise the finger that drags the view would itself count as a held pointer, and the first
    // case would turn.
    Input::simulatePointerWithTouches = false;  // the mouse alone is the pointer
    for (const Case& c : cases) {
        FirstPersonController* walker = Player();
        walker->requiresMousePress = c.requiresMousePress;
        StepFrames(1);
        if (c.mouseHeld) Input::MouseDown();
        // x = 1500 lies in the right half of the screen, so this finger belongs to the look pad
        // and not to the joystick.
        Input::TouchDown(1, {1500, 500});
        StepFrames(1);
        Input::TouchMove(1, {1600, 500});
        StepFrames(1);
        EXPECT_EQ(Yaw() != 0, c.turns) << c.requiresMousePress << " " << c.mouseHeld;
        // The release frame turns nothing: the pointer came up.
        const float before = Yaw();
        // The finger moves on in the very frame the mouse is released, so there is a movement to
        // ignore; without it an unchanged yaw would prove nothing.
        Input::TouchMove(1, {1650, 500});
        if (c.mouseHeld) Input::MouseUp();
        StepFrames(1);
        if (c.requiresMousePress) {
            EXPECT_EQ(Yaw(), before);
        }
        Input::TouchUp(1);
        StepFrames(1);
        host::Destroy(player);
        StepFrames(1);
    }
}

TEST_F(WalkingTest, FootstepsNeverRepeatAClipAndCopeWithShortLists) {
    struct Case {
        std::vector<std::string> clips;
        std::vector<int> draws;
        std::vector<std::string> played;
    };
    // Traced for three clips: draw 2 plays C and leaves C, B, A; draw 1 plays B and leaves B, C,
    // A; draw 2 plays A. The front clip is the one just played and is not drawn again. Two clips
    // leave one choice, so they alternate without scripted draws, and a single clip has to repeat.
    const Case cases[] = {
        {{"A", "B", "C"}, {2, 1, 2}, {"C", "B", "A"}},  // each played clip swaps to the front
        {{"A", "B"}, {}, {"B", "A", "B"}},
        {{"A"}, {}, {"A", "A", "A"}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        FirstPersonController* walker = Player();
        for (const std::string& name : c.clips) walker->footstepSounds.push_back(Clip(name));
        host::Random::ScriptInts(c.draws);
        HoldForward();
        // Drops whatever sounded while the player settled and the joystick was pushed, so the
        // comparison starts with the steps that follow.
        Played();
        std::vector<std::string> played;
        // Stops at the third step. With no clips nothing is collected, so all 120 frames run and
        // show that an empty list is coped with.
        for (int frame = 0; frame < 120 && played.size() < 3; ++frame) {
            StepFrames(1);
            for (const std::string& name : Played()) played.push_back(name);
        }
        EXPECT_EQ(played, c.played) << c.clips.size() << " clips";
        Input::TouchUp(0);
        StepFrames(1);
        host::Destroy(player);
        StepFrames(1);
    }
}

TEST_F(WalkingTest, TheJoystickWalksForwardAtWalkSpeed) {
    FirstPersonController* walker = Player();
    HoldForward();
    StepFrames(30);
    // The drag of 300 pixels is an offset of 30 on the pad, yet the controller reports a forward
    // input of 1.
    EXPECT_EQ(walker->Input(), (Vector2{0, 1}));
    EXPECT_NEAR(walker->MoveDirection().z, walker->walkSpeed, 1e-4);
    EXPECT_NEAR(walker->MoveDirection().x, 0, 1e-4);
    EXPECT_GT(player->GetTransform().Position().z, 0.5f);
}

// Up a gentle ramp and across a slope: the push to the ground keeps the player on it and never
// slides it back down, so it stays grounded (and its footsteps sound) all the way.
TEST_F(WalkingTest, TheJoystickWalksUpARampAndAcrossASlopeOnTheGround) {
    auto* ramp = host->CreateObject("Ramp");
    ramp->GetTransform().localRotation = host::Quaternion::Euler(-10, 0, 0);
    // Its top face rises along z from the floor at z = 1.
    ramp->GetTransform().localPosition =
        ramp->GetTransform().localRotation * Vector3{0, -0.5f, 10} + Vector3{0, 0, 1};
    // Measured along the slope the box reaches from 1 unit before the foot to 21 beyond it. The
    // lower end dips under the floor, so there is no gap or step where the two meet.
    ramp->AddComponent<host::BoxCollider>()->size = {40, 1, 22};
    Player();
    auto* capsule = player->GetComponent<host::CharacterController>();
    StepFrames(10);
    HoldForward();
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames(1);
        // Checked in each frame, since a single frame in the air would be missed by a check at the
        // end.
        ASSERT_TRUE(capsule->IsGrounded()) << "frame " << frame;
    }
    const Vector3 up = player->GetTransform().Position();
    EXPECT_GT(up.z, 3);
    // Half the capsule's height plus the rise since z = 1: at z = 3 that is 0.9 + 2 * 0.176, about
    // 1.25. The rounded bottom touches a slope slightly off centre, which adds about 0.005 and
    // fits the tolerance.
    EXPECT_NEAR(up.y, 0.9f + (up.z - 1) * std::tan(10 * host::DEG2RAD), 0.05f);

    // The drag is still measured from where the finger went down at (200, 200), so this is 300
    // pixels right and none forward.
    Input::TouchMove(0, {500, 200});  // the joystick to the right: along the slope
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        ASSERT_TRUE(capsule->IsGrounded()) << "across, frame " << frame;
    }
    const Vector3 across = player->GetTransform().Position();
    EXPECT_GT(across.x, up.x + 1);
    // Sliding downhill would show up here as a smaller z.
    EXPECT_NEAR(across.z, up.z, 0.05f);
    EXPECT_NEAR(across.y, up.y, 0.05f);
}

TEST_F(WalkingTest, WalkingIntoALooseBodyPushesItButStandingOnOneDoesNot) {
    struct Case {
        const char* what;
        Vector3 at, size;  // of a box with a rigid body
        bool kinematic;
        bool pushed;
    };
    const Case cases[] = {
        {"loose, ahead", {0, 0.5f, 1.5f}, {1, 1, 1}, false, true},
        {"kinematic, ahead", {0, 0.5f, 1.5f}, {1, 1, 1}, true, false},
        {"loose, underfoot", {0, 0.25f, 0}, {10, 0.5f, 10}, false, false},
    };
    for (const Case& c : cases) {
        host::Object* box = host->CreateObject("Box");
        box->GetTransform().localPosition = c.at;
        box->AddComponent<host::BoxCollider>()->size = c.size;
        auto* body = box->AddComponent<host::Rigidbody>();
        body->isKinematic = c.kinematic;
        // Starts higher than usual because the underfoot box has its top at y = 0.5, where the
        // player rests near 1.4.
        Player({0, 1.5f, 0});
        StepFrames(10);
        // Forgets anything applied while the player dropped into place, so what is left comes from
        // walking.
        body->ClearAppliedForces();
        HoldForward();
        StepFrames(60);
        EXPECT_EQ(!body->AppliedForces().empty(), c.pushed) << c.what;
        for (const host::AppliedForce& push : body->AppliedForces()) {
            EXPECT_EQ(push.mode, host::ForceMode::Impulse) << c.what;
            ASSERT_TRUE(push.position) << c.what;
            // For the loose box ahead this is 1.5 - 0.5 = 1, the side that faces the player. The
            // cases without a push have an empty list and skip the loop.
            EXPECT_NEAR(push.position->z, c.at.z - c.size.z / 2, 0.02f) << c.what;  // the box's near face
        }
        Input::TouchUp(0);
        StepFrames(1);
        host::Destroy(player);
        host::Destroy(box);
        StepFrames(1);
    }
}

TEST_F(WalkingTest, AJumpSoundsLeavesTheGroundAndLandsWithADip) {
    FirstPersonController* walker = Player();
    walker->jumpSound = Clip("Jump");
    walker->landSound = Clip("Land");
    StepFrames(10);
    // The player was created slightly above the floor, so sounds from that first drop must not be
    // counted with the jump.
    Played();
    Input::KeyDown(host::Key::Space);
    StepFrames(1);
    Input::KeyUp(host::Key::Space);
    StepFrames(3);
    auto* capsule = player->GetComponent<host::CharacterController>();
    EXPECT_TRUE(walker->Jumping());
    EXPECT_FALSE(capsule->IsGrounded());
    float dip = 0;
    // Waits for the landing, at most 120 frames; the 30 frames after it are for the eye to dip and
    // come back.
    for (int frame = 0; frame < 120 && !capsule->IsGrounded(); ++frame) StepFrames(1);
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames(1);
        // Keeps the deepest point below the resting height of 0.7, since by the end of the loop
        // the eye has returned.
        dip = std::max(dip, 0.7f - eye->GetTransform().localPosition.y);
    }
    EXPECT_FALSE(walker->Jumping());
    // The exact list also rules out a second jump or landing sound.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Jump", "Land"}));
    EXPECT_GT(dip, 0.01f);
    EXPECT_FLOAT_EQ(eye->GetTransform().localPosition.y, 0.7f);  // back at rest
}

TEST_F(WalkingTest, WithControlsOffThePlayerOnlyFallsAndTakesNoSteps) {
    FirstPersonController* walker = Player({3, 2, 4});
    walker->controlsEnabled = false;
    walker->footstepSounds = {Clip("A"), Clip("B")};
    // Offers a velocity along x while the joystick pushes along z, so unchanged x and z below show
    // that neither source moves the player.
    Seams::navigationVelocity = [](host::Object&) { return std::optional<Vector3>(Vector3{1, 0, 0}); };
    HoldForward();
    Input::MouseDown();
    StepFrames(60);
    const Vector3 at = player->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.z, 4);
    EXPECT_LT(at.y, 1.0f);
    EXPECT_TRUE(player->GetComponent<host::CharacterController>()->IsGrounded());
    EXPECT_EQ(Played(), std::vector<std::string>{});  // no steps and no landing handled
    EXPECT_EQ(Yaw(), 0);

    // Without a navigation agent the speed is 0, said once.
    Seams::navigationVelocity = nullptr;
    StepFrames(10);
    // Comparing the whole list after ten frames proves that the warning is not repeated each
    // frame.
    EXPECT_EQ(log->LinesAt(host::LogLevel::Warning),
              std::vector<std::string>{"warning: Player has no navigation agent to walk with"});
}

TEST_F(WalkingTest, TheControllerTakesTheHallsFootstepsWhileItIsEnabled) {
    FirstPersonController* walker = Player();
    StepFrames(1);
    ASSERT_TRUE(Seams::setFootstepSounds);
    EXPECT_TRUE(Seams::setFootstepSounds(*player, {Clip("Wood1"), Clip("Wood2")}));
    EXPECT_EQ(walker->footstepSounds.size(), 2u);
    // The eye is a child of the player but not the controller's own object, so the call is
    // refused.
    EXPECT_FALSE(Seams::setFootstepSounds(*eye, {}));
    walker->SetEnabled(false);
    // A disabled controller takes its handler back out, so callers must test the seam before
    // calling it.
    EXPECT_FALSE(Seams::setFootstepSounds);
}

}  // namespace
