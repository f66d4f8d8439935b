// The orbit camera: gestures, limits, easing, the pose it takes and what enabling it again resets.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "host/core/Input.h"
#include "host/platform/Application.h"
#include "host/scene/SceneManager.h"
#include "tests/support/HostFixture.h"
#include "world/exhibits/CameraCtrl.h"

namespace {

using host::Vector2;
using host::Vector3;

// Allowed difference for angles in degrees, distances and positions alike, all of which pass
// through float easing or rotation.
constexpr float EPS = 1e-4f;

// One change of the visitor's input, fed between two frames.
struct Act {
    // The kind decides which fields count: Down and Move use finger and position, Up and Cancel
    // the finger alone, Scroll the notches alone.
    enum Kind { Down, Move, Up, Cancel, Scroll } kind;
    int finger = 0;
    Vector2 at;
    float notches = 0;
};
Act Down(int finger, float x, float y) {
    return {Act::Down, finger, {x, y}};
}
Act Move(int finger, float x, float y) {
    return {Act::Move, finger, {x, y}};
}
Act Up(int finger) {
    return {Act::Up, finger, {}};
}
Act Cancel(int finger) {
    return {Act::Cancel, finger, {}};
}
// Positive notches turn the wheel away from the visitor and zoom in; negative ones zoom out.
Act Wheel(float notches) {
    return {Act::Scroll, 0, {}, notches};
}
// The changes of each frame, one frame per entry.
using Script = std::vector<std::vector<Act>>;

// Changes the host's input at once, but the camera sees it when the next frame runs. Acts fed
// before the same frame therefore arrive together, as when two fingers land at the same time.
void Feed(const Act& act) {
    switch (act.kind) {
        case Act::Down:
            host::Input::TouchDown(act.finger, act.at);
            break;
        case Act::Move:
            host::Input::TouchMove(act.finger, act.at);
            break;
        case Act::Up:
            host::Input::TouchUp(act.finger);
            break;
        case Act::Cancel:
            host::Input::TouchCancel(act.finger);
            break;
        case Act::Scroll:
            host::Input::Scroll(act.notches);
            break;
    }
}

// The label tells the checks of one test apart, since failures are reported at these lines and not
// at the caller's.
void ExpectNear(Vector3 expected, Vector3 actual, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, EPS) << what;
    EXPECT_NEAR(expected.y, actual.y, EPS) << what;
    EXPECT_NEAR(expected.z, actual.z, EPS) << what;
}

// A camera created at a pose of its own, orbiting a target away from the origin.
class CameraCtrlTest : public testsupport::HostTest {
protected:
    // No coordinate is zero, so an orbit about the origin by mistake would show on each axis.
    static constexpr Vector3 TARGET{1, 2, 3};
    // Deliberately not a pose the orbit would take: from angles of 0 and a distance of 10 the
    // first frame moves the camera to (1, 2, -7). Being at START thus means not moved yet, or
    // reset.
    static constexpr Vector3 START{0, 5, -20};

    // Tests begin with a camera that has not run a frame yet, so they can still set its fields
    // before its first one.
    CameraCtrlTest() { Build(); }

    // The target and the camera on the current host.
    void Build() {
        // Running this again points the members at new objects, so it has to come after anything
        // that changes the host.
        targetObject = host->CreateObject("Target");
        targetObject->GetTransform().SetPosition(TARGET);
        cameraObject = host->CreateObject("Camera");
        cameraObject->GetTransform().SetPosition(START);
        // The pose is set before the component is added, so that it is the created pose the camera
        // goes back to when it is enabled again.
        cameraObject->GetTransform().SetRotation(startRotation);
        camera = cameraObject->AddComponent<CameraCtrl>();
        camera->target = targetObject;
    }

    // Each frame's changes, then that frame, `dt` long.
    void Play(const Script& script, float dt = 1) {
        // An empty entry is a frame without input. With the default step of 1 s each easing rate
        // reaches its goal within the frame, so current and asked values agree unless a limit
        // steps in.
        for (const auto& frame : script) {
            for (const Act& act : frame) Feed(act);
            StepFrames(1, dt);
        }
    }
    Vector3 Position() const { return cameraObject->GetTransform().Position(); }
    Vector3 Forward() const { return cameraObject->GetTransform().Forward(); }

    // Initialised before the constructor's body runs, which is what lets Build use it from there.
    const host::Quaternion startRotation = host::Quaternion::Euler(10, 20, 0);
    host::Object* targetObject = nullptr;
    host::Object* cameraObject = nullptr;
    CameraCtrl* camera = nullptr;
};

// What the gestures asked for, once the frames have run.
struct Asked {
    // Angles in degrees, and the distance after its limits. These are the wanted values, not the
    // eased ones the camera has reached.
    float yaw, pitch, wantDistance, shiftX, shiftY;
};
struct Limits {
    // Written to the camera in each case; a case names just the limit it changes.
    float yMin = -20, yMax = 80, maxDist = 160;
};
struct GestureCase {
    const char* name;
    Script script;
    Asked asked;
    Limits limits = {};
};

// The numbers follow fixed rates. One finger turns 0.25 degrees a pixel: 40 px right is yaw 10, 20
// px up is pitch -5. A pinch zooms 0.01 a pixel: fingers going from 200 to 400 px apart bring 10
// down to 8. The midpoint shifts the view 0.001 a pixel: 100 px right is -0.1. A notch is worth 4,
// so 1.5 notches bring 10 down to 4. When the number of fingers changes, movement counts from
// where the remaining ones are, without a jump.
TEST_F(CameraCtrlTest, GesturesAndTheWheelMoveWhatTheCameraAsksFor) {
    // Angles from 0 and the distance from 10.
    const std::vector<GestureCase> cases = {
        {"a finger right and up turns right and pitches up by a quarter degree a pixel",
         {{Down(0, 100, 100)}, {Move(0, 140, 100)}, {Move(0, 140, 120)}, {}, {Up(0)}},
         {10, -5, 10, 0, 0}},
        {"a finger that goes down and stays turns nothing", {{Down(0, 100, 100)}, {}, {}}, {0, 0, 10, 0, 0}},
        {"a finger put down elsewhere orbits from where it went down",
         {{Down(0, 100, 100)}, {Move(0, 120, 100)}, {Up(0)}, {}, {Down(0, 500, 500)}, {Move(0, 520, 500)}},
         {10, 0, 10, 0, 0}},
        {"fingers spreading bring the camera closer and the midpoint moving shifts the view",
         {{Down(0, 100, 100), Down(1, 300, 100)}, {Move(1, 500, 100)}},
         {0, 0, 8, -0.1f, 0}},
        {"fingers closing move the camera away, no further than the limit in that frame",
         {{Down(0, 100, 500), Down(1, 1100, 500)}, {Move(1, 200, 500)}},
         {0, 0, 12, 0.45f, 0},
         {.maxDist = 12}},
        {"two fingers dragged up together shift the view and zoom nothing",
         {{Down(0, 100, 100), Down(1, 300, 100)}, {Move(0, 100, 150), Move(1, 300, 150)}},
         {0, 0, 10, 0, -0.05f}},
        {"a second finger put down later pinches from where it went down",
         {{Down(0, 100, 100)}, {Down(1, 200, 100)}, {Move(1, 300, 100)}},
         {0, 0, 9, -0.05f, 0}},
        {"lifting the first of two fingers orbits on from the one that stays",
         {{Down(0, 100, 100), Down(1, 300, 100)}, {Up(0)}, {Move(1, 340, 100)}},
         {10, 0, 10, 0, 0}},
        {"lifting the second of two fingers orbits on from the one that stays",
         {{Down(0, 100, 100), Down(1, 300, 100)}, {Up(1)}, {Move(0, 100, 80)}},
         {0, 5, 10, 0, 0}},
        {"a finger of two taken away by the system orbits on from the one that stays",
         {{Down(0, 100, 100), Down(1, 300, 100)}, {Cancel(0)}, {Move(1, 340, 100)}},
         {10, 0, 10, 0, 0}},
        {"three fingers do nothing",
         {{Down(0, 100, 100), Down(1, 300, 100), Down(2, 500, 100)}, {Move(1, 600, 300), Move(0, 0, 0)}},
         {0, 0, 10, 0, 0}},
        {"the wheel away from the visitor zooms in by the scroll speed a notch",
         {{Wheel(1)}, {Wheel(0.5f)}},
         {0, 0, 4, 0, 0}},
        {"the wheel stops at the far limit", {{Wheel(-100)}}, {0, 0, 160, 0, 0}},
        {"the wheel stops at the near limit", {{Wheel(100)}}, {0, 0, 1, 0, 0}},
        {"the pitch stops at its upper limit", {{Down(0, 100, 500)}, {Move(0, 100, 100)}}, {0, 80, 10, 0, 0}},
        {"the pitch stops at its lower limit",
         {{Down(0, 100, 100)}, {Move(0, 100, 500)}},
         {0, -20, 10, 0, 0}},
        {"a lower limit of zero leaves the pitch free",
         {{Down(0, 100, 100)}, {Move(0, 100, 500)}},
         {0, -100, 10, 0, 0},
         {.yMin = 0}},
        {"an upper limit of zero leaves the pitch free",
         {{Down(0, 100, 500)}, {Move(0, 100, 100)}},
         {0, 100, 10, 0, 0},
         {.yMax = 0}},
        {"the yaw has no limit", {{Down(0, 0, 100)}, {Move(0, 1800, 100)}}, {450, 0, 10, 0, 0}},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Many scripts end with fingers still down, so each case starts over with its own screen
        // and camera. Build comes second because it creates its objects on the host that is
        // current at that moment.
        UseScreen(1920, 1080);
        Build();
        // The limits go in before the script plays, since they are applied while its frames run.
        camera->yMinLimit = c.limits.yMin;
        camera->yMaxLimit = c.limits.yMax;
        camera->maxDist = c.limits.maxDist;
        Play(c.script);
        EXPECT_NEAR(c.asked.yaw, camera->wantedRotationAngleX, EPS);
        EXPECT_NEAR(c.asked.pitch, camera->wantedRotationAngleY, EPS);
        EXPECT_NEAR(c.asked.wantDistance, camera->wantDistance, EPS);
        EXPECT_NEAR(c.asked.shiftX, camera->camShiftX, EPS);
        EXPECT_NEAR(c.asked.shiftY, camera->camShiftY, EPS);
    }
}

// Each frame covers the share rate times dt of the remaining way, capped at 1. For 0.1 s the
// distance covers half of 10 to 20 and reaches 15, the yaw a fifth of 40, the pitch a tenth of 20.
// For 0.25 s the distance's share would be 1.25; the cap stops it at 20 instead of overshooting.
TEST_F(CameraCtrlTest, DistanceAndAnglesEaseTowardWhatIsAskedAtTheirOwnRates) {
    struct Case {
        float dt, distance, yaw, pitch;
    };
    // From distance 10 and no angles toward 20, yaw 40 and pitch 20: rates 5, 2 and 1 per second,
    // a rate above 1 a frame reaching the goal.
    for (const Case& c : {Case{0.1f, 15, 8, 2}, Case{0.25f, 20, 20, 5}, Case{0.5f, 20, 40, 10}}) {
        SCOPED_TRACE(c.dt);
        // The camera's first frame overwrites wantDistance with distance, so it has to be over
        // before the values below are set.
        StepFrames(1, c.dt);
        camera->distance = 10;
        camera->curRotationAngleX = camera->curRotationAngleY = 0;
        camera->wantDistance = 20;
        camera->wantedRotationAngleX = 40;
        camera->wantedRotationAngleY = 20;
        StepFrames(1, c.dt);
        EXPECT_NEAR(c.distance, camera->distance, EPS);
        EXPECT_NEAR(c.yaw, camera->curRotationAngleX, EPS);
        EXPECT_NEAR(c.pitch, camera->curRotationAngleY, EPS);
    }
}

TEST_F(CameraCtrlTest, ThePitchLimitHoldsTheAskedPitchOnlyAfterThisFramesEasing) {
    // 400 px down at a quarter degree a pixel ask for 100 degrees, 20 past the upper limit.
    Play({{Down(0, 100, 500)}, {Move(0, 100, 100)}});
    // The frame of the move eased all the way toward the unlimited 100 degrees; the next goes back.
    EXPECT_NEAR(100, camera->curRotationAngleY, EPS);
    // By the end of that same frame the asked pitch is already cut to 80, which is what the next
    // frame eases back to.
    EXPECT_NEAR(80, camera->wantedRotationAngleY, EPS);
    StepFrames(1, 1);
    EXPECT_NEAR(80, camera->curRotationAngleY, EPS);
}

TEST_F(CameraCtrlTest, TheCameraLooksAtTheTargetFromItsAnglesDistanceAndShift) {
    struct Case {
        const char* name;
        float yaw, pitch, shiftX, shiftY;
        Vector3 offset, forward;
    };
    const float cos30 = std::sqrt(3.0f) / 2;
    const std::vector<Case> cases = {
        {"straight ahead", 0, 0, 0, 0, {0, 0, -10}, {0, 0, 1}},
        {"turned right", 90, 0, 0, 0, {-10, 0, 0}, {1, 0, 0}},
        {"pitched down from above", 0, 30, 0, 0, {0, 5, -10 * cos30}, {0, -0.5f, cos30}},
        // Sideways the shift scales with the distance, upwards it does not.
        {"shifted", 0, 0, 0.1f, 0.5f, {1, 0.5f, -10}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Current and wanted angles are set alike, so easing has nothing left to do and the pose
        // depends on the case's numbers alone.
        camera->curRotationAngleX = camera->wantedRotationAngleX = c.yaw;
        camera->curRotationAngleY = camera->wantedRotationAngleY = c.pitch;
        camera->camShiftX = c.shiftX;
        camera->camShiftY = c.shiftY;
        // Twice, so the shift follows the sides of a camera already turned this way.
        StepFrames(2);
        ExpectNear(TARGET + c.offset, Position(), "position");
        ExpectNear(c.forward, Forward(), "forward");
    }
}

TEST_F(CameraCtrlTest, TheTargetMovingTakesTheCameraAlong) {
    StepFrames(1);
    targetObject->GetTransform().SetPosition({-4, 0, 7});
    StepFrames(1);
    // The full move arrives in one frame: target (-4, 0, 7) less the distance of 10 along z.
    // Easing applies to angles and distance, not to the target's position.
    ExpectNear(Vector3{-4, 0, -3}, Position(), "position");
}

TEST_F(CameraCtrlTest, WithoutATargetNothingMoves) {
    camera->target = nullptr;
    // With a target this would ask for a yaw of 50 and bring the distance down to 2. Without one
    // the input is dropped, not saved up for later.
    Play({{Down(0, 100, 100)}, {Move(0, 300, 300)}, {Wheel(2)}});
    ExpectNear(START, Position(), "position");
    EXPECT_EQ(0, camera->wantedRotationAngleX);
    EXPECT_EQ(10, camera->wantDistance);

    // Finger 0 is still down from the script above; resting where it is, it turns nothing in the
    // next frame.
    camera->target = targetObject;
    StepFrames(1);
    // A destroyed target has to act like none at all: the camera keeps its last pose and ignores
    // the gestures that follow.
    host::Destroy(targetObject);
    Play({{Up(0)}, {Down(0, 100, 100)}, {Move(0, 300, 300)}});
    ExpectNear(TARGET + Vector3{0, 0, -10}, Position(), "stays where the target went");
    EXPECT_EQ(0, camera->wantedRotationAngleX);
}

TEST_F(CameraCtrlTest, SetDistanceJumpsThereAndALaterPinchZoomsFromThere) {
    StepFrames(1, 0.1f);
    // Sets the reached and the asked distance together. Easing from 10 at 0.1 s a frame would have
    // got only to 25 by the check below.
    camera->SetDistance(40);
    StepFrames(1, 0.1f);
    ExpectNear(TARGET + Vector3{0, 0, -40}, Position(), "at the new distance without easing");

    Play({{Down(0, 100, 100), Down(1, 300, 100)}, {Move(1, 500, 100)}}, 0.1f);
    // Spreading by 200 px takes 2 off the 40 that was set. The distance covers half of that within
    // the frame, hence 39 below.
    EXPECT_NEAR(38, camera->wantDistance, EPS);
    EXPECT_NEAR(39, camera->distance, EPS);
}

// The value is added to both distances, and each is held within 1 and 160 on its own. With -20 the
// asked 10 stops at 1 while the reached 30 becomes 10, so the gap between them may change. No
// frame is needed.
TEST_F(CameraCtrlTest, ZoomCameraMovesBothDistancesWithinTheLimits) {
    struct Case {
        int value;
        float wantDistance, distance;
    };
    // From distance 10 asked, 30 reached.
    for (const Case& c : {Case{5, 15, 35}, Case{200, 160, 160}, Case{-20, 1, 10}, Case{-500, 1, 1}}) {
        SCOPED_TRACE(c.value);
        camera->wantDistance = 10;
        camera->distance = 30;
        camera->ZoomCamera(c.value);
        EXPECT_EQ(c.wantDistance, camera->wantDistance);
        EXPECT_EQ(c.distance, camera->distance);
    }
}

TEST_F(CameraCtrlTest, RorateYByDegreeTurnsAtOnce) {
    StepFrames(1);
    camera->RorateYByDegree(90);
    // At 0.01 s easing would cover 2% of the way, under 2 degrees; standing at the full 90 shows
    // that the current yaw jumped too.
    StepFrames(1, 0.01f);
    ExpectNear(TARGET + Vector3{-10, 0, 0}, Position(), "position");
    EXPECT_EQ(90, camera->wantedRotationAngleX);
}

TEST_F(CameraCtrlTest, DisabledItFreezesAndEnabledAgainItStartsOverFromItsCreatedPose) {
    // Two fingers drag the midpoint to set the shift, then the one that stays turns by 40 px right
    // and 20 px down. Yaw, pitch and shift are all away from zero afterwards, and finger 0 stays
    // down.
    Play({{Down(0, 100, 100), Down(1, 300, 100)},
          {Move(0, 80, 120), Move(1, 280, 120)},
          {Up(1)},
          {Move(0, 120, 100)}});
    // Without these the check for zeros after enabling could pass with nothing to reset.
    ASSERT_NE(0, camera->wantedRotationAngleX);
    ASSERT_NE(0, camera->camShiftY);
    const Vector3 orbiting = Position();
    const float yaw = camera->wantedRotationAngleX;
    const float asked = camera->wantDistance;

    camera->SetEnabled(false);
    // Input arriving while disabled must change neither the pose nor the asked values.
    Play({{Move(0, 400, 400)}, {Wheel(3)}});
    ExpectNear(orbiting, Position(), "frozen");
    EXPECT_EQ(yaw, camera->wantedRotationAngleX);
    EXPECT_EQ(asked, camera->wantDistance);

    // The reset happens within this call: the pose is checked before another frame runs, because a
    // frame would put the camera back on its orbit.
    camera->SetEnabled(true);
    ExpectNear(START, Position(), "back at the created pose");
    EXPECT_EQ(startRotation, cameraObject->GetTransform().Rotation());
    for (float value : {camera->wantedRotationAngleX, camera->wantedRotationAngleY, camera->curRotationAngleX,
                        camera->curRotationAngleY, camera->camShiftX, camera->camShiftY})
        EXPECT_EQ(0, value);

    // With the flag off, the same disabling and enabling keeps angles and pose.
    camera->resetOnStart = false;
    Play({{Move(0, 140, 100)}});
    // Read back from the camera rather than worked out, so the check rests on nothing but these
    // values staying the same.
    const float turned = camera->wantedRotationAngleX;
    const Vector3 placed = Position();
    camera->SetEnabled(false);
    camera->SetEnabled(true);
    EXPECT_EQ(turned, camera->wantedRotationAngleX);
    ExpectNear(placed, Position(), "kept without the reset");
}

// The exhibit camera as a scene sets it up: its target named by id, some defaults overridden.
class CameraCtrlSceneTest : public testsupport::HostTest {};

TEST_F(CameraCtrlSceneTest, ASceneSetsItUpAndItsFirstFrameTakesTheDistanceAndThePlatformRate) {
    std::filesystem::create_directories(packageDir / "scenes");
    WritePackageFile("scenes/Viewer.json", R"({"objects": [
      {"name": "Model", "id": "model", "position": {"x": 0, "y": 1, "z": 0}},
      {"name": "ExhibitCamera", "components": [{"type": "CameraCtrl", "fields": {
        "target": {"ref": "model"}, "distance": 25, "wantDistance": 3, "maxDist": 30, "mouseScrollSpeed": 2}}]}
    ]})");
    // A rate set beforehand, so that the -1 expected below can be told apart from a value nobody
    // touched.
    host::Application::SetTargetFrameRate(30);
    auto load = host::SceneManager::LoadSceneAsync("Viewer");
    // Loading needs frames to progress; the bound keeps a load that never ends from hanging the
    // test.
    for (int i = 0; i < 10 && !load->IsDone(); ++i) StepFrames(1);
    ASSERT_TRUE(load->IsDone() && !load->Failed());
    // One more frame, so that the loaded camera has run before its values are read.
    StepFrames(1, 0.1f);

    CameraCtrl* camera = host->FindObjectOfType<CameraCtrl>();
    ASSERT_NE(nullptr, camera);
    EXPECT_TRUE(camera->canRotate);
    // The scene asks for 3, but the first frame replaces that with the distance of 25, so the
    // camera does not drift in after loading.
    EXPECT_EQ(25, camera->wantDistance);
    EXPECT_EQ(-1, host::Application::TargetFrameRate());
    ExpectNear(Vector3{0, 1, -25}, camera->GetTransform().Position(), "position");

    // Covers the loading too, which has to resolve the target's id and the overridden fields
    // without a warning.
    EXPECT_TRUE(log->LinesAt(host::LogLevel::Warning).empty());

    // Ten notches towards the visitor at a scroll speed of 2 ask for 25 + 20 = 45; the scene's own
    // maxDist holds it at 30.
    host::Input::Scroll(-10);
    StepFrames(1, 0.1f);
    EXPECT_EQ(30, camera->wantDistance);
}

}  // namespace
