// The venue globe: the venue camera's gestures and clamp box, the globe's hover outline through
// the main camera, and the flag outline through the venue camera.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "host/core/Input.h"
#include "host/physics/Collider.h"
#include "host/render/Effects.h"
#include "host/render/Renderer.h"
#include "host/scene/Camera.h"
#include "host/scene/Layers.h"
#include "tests/support/HostFixture.h"
#include "world/venue/GlobeOutlineManager.h"
#include "world/venue/VenueViewerControls.h"
#include "world/venue/VenueViewerOutlineManager.h"

namespace {

using host::Vector2;
using host::Vector3;

constexpr float EPS = 1e-4f;

// A globe in front of a venue camera whose local position is held in a box.
class VenueViewerControlsTest : public testsupport::HostTest {
protected:
    // The fields must be set before the viewer opens. The camera is created hidden, and opening
    // turns it on. The box allows x and y from -1 to 1 and z from -8 to -2, with the camera
    // starting at z = -5 in the middle.
    VenueViewerControlsTest() {
        UseScreen(1920, 1080);
        globe = host->CreateObject("Globe");
        rig = host->CreateObject("VenueViewer");
        rig->tag = "VenueCamera";
        camera = host->CreateObject("Camera", rig, false);
        camera->GetTransform().localPosition = {0, 0, -5};
        controls = rig->AddComponent<VenueViewerControls>();
        controls->globeTransform = globe;
        controls->venueCamera = camera;
        // In degrees per pixel: a drag of 40 pixels turns the globe by 20 degrees.
        controls->rotationSpeed = 0.5f;
        controls->minCameraPosition = {-1, -1, -8};
        controls->maxCameraPosition = {1, 1, -2};
        controls->OpenVenueViewer();
    }
    ~VenueViewerControlsTest() override { host::Input::Reset(); }

    Vector3 CameraAt() const { return camera->GetTransform().localPosition; }
    // The heading of the globe in degrees, from -180 to 180: 0 when it faces +z, positive when it
    // has turned towards +x.
    float GlobeYaw() const {
        Vector3 forward = globe->GetTransform().Forward();
        return std::atan2(forward.x, forward.z) * 180 / 3.14159265f;
    }

    host::Object* globe = nullptr;
    host::Object* rig = nullptr;
    host::Object* camera = nullptr;
    VenueViewerControls* controls = nullptr;
};

TEST_F(VenueViewerControlsTest, GesturesMoveTheCameraAndTurnTheGlobe) {
    using host::Input;
    // Each function feeds the input of one frame. Touches go down in one frame and move in the
    // next, since a gesture is the change between two frames.
    struct Case {
        const char* name;
        std::vector<std::function<void()>> frames;  // each frame's input
        Vector3 camera;
        float yaw;
    };
    const std::vector<Case> cases = {
        {"two fingers that spread by 50 pixels raise the local z by 0.5",
         {[] {
              Input::TouchDown(0, {500, 500}), Input::TouchDown(1, {600, 500});
          },
          [] {
              // The gap grows from 100 to 150 pixels, and at 0.01 a pixel z rises by 0.5. The
              // midpoint goes from 550 to 575, and at 0.005 a pixel x falls by 0.125.
              Input::TouchMove(1, {650, 500});
          }},
         {-0.125f, 0, -4.5f},  // the midpoint moved 25 pixels right too
         0},
        {"two fingers that move 100 pixels right together lower the local x by 0.5",
         {[] {
              Input::TouchDown(0, {500, 500}), Input::TouchDown(1, {600, 500});
          },
          [] {
              // The gap stays at 100 pixels, so z is left alone; the midpoint moves by 100 and x
              // falls by 0.5.
              Input::TouchMove(0, {600, 500}), Input::TouchMove(1, {700, 500});
          }},
         {-0.5f, 0, -5},
         0},
        {"two fingers that move up together lower the local y",
         {[] {
              Input::TouchDown(0, {500, 500}), Input::TouchDown(1, {600, 500});
          },
          [] {
              // The midpoint rises by 40 pixels, which takes 0.2 off y.
              Input::TouchMove(0, {500, 540}), Input::TouchMove(1, {600, 540});
          }},
         {0, -0.2f, -5},
         0},
        {"a drag to the right turns the globe by a negative angle",
         {[] {
              Input::TouchDown(0, {500, 500});
          },
          [] {
              // 40 pixels at 0.5 make 20 degrees, with the sign turned round; the lift in the
              // frame after adds nothing.
              Input::TouchMove(0, {540, 500});
          },
          [] { Input::TouchUp(0); }},
         {0, 0, -5},
         -20},
        {"a one-finger drag while a second finger rests does not turn the globe",
         {[] {
              Input::TouchDown(0, {500, 500}), Input::TouchDown(1, {900, 500});
          },
          [] {
              // The gap shrinks from 400 to 360 pixels, so z falls by 0.4, and the midpoint moves
              // 20 pixels right, so x falls by 0.1.
              Input::TouchMove(0, {540, 500});
          }},
         {-0.1f, 0, -5.4f},  // it pinches and pans instead
         0},
        {"a wide spread stops at the box",
         {[] {
              Input::TouchDown(0, {900, 500}), Input::TouchDown(1, {1000, 500});
          },
          [] {
              // The gap grows by 1800 pixels, which would carry z from -5 to 13; the box stops it
              // at -2. The midpoint stays at 950, so x does not move.
              Input::TouchMove(0, {0, 500}), Input::TouchMove(1, {1900, 500});
          }},
         {0, 0, -2},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same pose, because the expected values are absolute and the
        // gestures add to what is there.
        globe->GetTransform().localRotation = host::Quaternion::Identity();
        camera->GetTransform().localPosition = {0, 0, -5};
        for (const auto& feed : c.frames) {
            feed();
            StepFrames(1);
        }
        EXPECT_NEAR(c.camera.x, CameraAt().x, EPS);
        EXPECT_NEAR(c.camera.y, CameraAt().y, EPS);
        EXPECT_NEAR(c.camera.z, CameraAt().z, EPS);
        // The angle is in degrees and went through an arc tangent, so it gets a wider tolerance
        // than the positions.
        EXPECT_NEAR(c.yaw, GlobeYaw(), 1e-3f);
        Input::Reset();
        // A frame without touches separates the cases, so the next one does not measure its first
        // touch against the last one's fingers.
        StepFrames(1);
    }
}

TEST_F(VenueViewerControlsTest, TheCameraIsHeldInTheBoxEveryFrameOnlyWhileItIsShown) {
    // Without a hub only the camera came on.
    EXPECT_TRUE(log->Contains("warning: There is no LevelController to open the venue viewer"));
    EXPECT_TRUE(camera->ActiveSelf());
    // Each axis leaves the box on its own, and no finger is down: the clamp must work without a
    // gesture.
    camera->GetTransform().localPosition = {5, -5, -20};
    StepFrames(1);
    EXPECT_EQ(CameraAt(), (Vector3{1, -1, -8}));

    controls->CloseVenueViewer();
    EXPECT_FALSE(camera->ActiveSelf());
    // This lies outside the box again, so a clamp that still ran would pull the camera back.
    camera->GetTransform().localPosition = {5, 5, 5};
    host::Input::TouchDown(0, {500, 500});
    StepFrames(1);
    // With the viewer open, these 400 pixels would turn the globe by 200 degrees.
    host::Input::TouchMove(0, {900, 500});
    StepFrames(1);
    EXPECT_EQ(CameraAt(), (Vector3{5, 5, 5}));
    EXPECT_NEAR(0, GlobeYaw(), EPS);
}

// A main camera at the origin looking along z, a globe and a flag in front of it.
class GlobeOutlineTest : public testsupport::HostTest {
protected:
    // Globe, stand and wall are side by side ten units ahead with gaps between their boxes, so the
    // pointer meets one at a time. The far globe is about 155 units away and high enough to be
    // seen past the others.
    GlobeOutlineTest() {
        UseScreen(1920, 1080);
        host::Layers::Define(9, "Globe");
        host::Layers::Define(10, "VenueFlag");
        eye = host->CreateObject("Eye");
        eye->tag = "MainCamera";
        mainCamera = eye->AddComponent<host::Camera>();
        globe = Solid("Globe", {0, 0, 10}, 9);
        host->CreateObject("Model", globe)->AddComponent<host::MeshRenderer>();
        // Neither an inactive child nor a disabled renderer may be outlined, so of the globe's
        // four renderers two count.
        host->CreateObject("HiddenModel", globe, false)->AddComponent<host::MeshRenderer>();
        host->CreateObject("OffModel", globe)->AddComponent<host::MeshRenderer>()->SetEnabled(false);
        other = Solid("Stand", {4, 0, 10}, 9);
        far = Solid("FarGlobe", {0, 40, 150}, 9);
        wall = Solid("Wall", {-4, 0, 10}, 0);
    }
    ~GlobeOutlineTest() override { host::Input::Reset(); }

    host::Object* Solid(const std::string& name, Vector3 at, int layer) {
        host::Object* o = host->CreateObject(name);
        o->layer = layer;
        o->GetTransform().SetPosition(at);
        o->AddComponent<host::BoxCollider>()->size = {2, 2, 2};
        o->AddComponent<host::MeshRenderer>();
        return o;
    }
    // Projects through the given camera, because the same object appears at different pixels in
    // the main and the venue camera.
    void Point(const host::Camera& through, const host::Object& at) {
        Vector3 p = through.WorldToScreenPoint(at.GetTransform().Position());
        host::Input::MouseMove({p.x, p.y});
    }
    // One physics step a frame.
    void Step(int frames) { StepFrames(frames, host->FixedStep()); }
    void PointAtNothing() { host::Input::MouseMove({10, 1000}); }
    // Nothing outlined and nothing selected, and so nothing cleared again at the next step.
    void ExpectNothingOutlinedFromNowOn(const host::OutlineEffect& effect,
                                        const host::Ref<host::Object>& selected) {
        EXPECT_TRUE(effect.Groups().empty());
        EXPECT_FALSE(selected);
        // An outline that was cleared again at each step would raise this count although the
        // groups look just as empty.
        int rebuilds = effect.RebuildCount();
        Step(1);
        EXPECT_EQ(effect.RebuildCount(), rebuilds);
    }
    // Counts the outlined renderers, but gives 0 when the groups do not match them in number: one
    // group holding two renderers has a sum of 2 against a size of 1.
    static size_t Outlined(const host::OutlineEffect& effect) {
        size_t n = 0;
        for (const auto& group : effect.Groups()) n += group.size();
        return effect.Groups().size() == n ? n : 0;  // one renderer a group
    }

    host::Object* eye = nullptr;
    host::Camera* mainCamera = nullptr;
    host::Object* globe = nullptr;
    host::Object* other = nullptr;
    host::Object* far = nullptr;
    host::Object* wall = nullptr;
};

TEST_F(GlobeOutlineTest, TheGlobeIsOutlinedWhileThePointerIsOnItOnceAnEffectExists) {
    auto* manager = host->CreateObject("GlobeOutline")->AddComponent<GlobeOutlineManager>();
    manager->highlightTarget = globe;
    Point(*mainCamera, *globe);
    Step(3);  // no effect yet: it keeps looking
    // The search for an effect is a task that goes on from step to step, so an effect may turn up
    // after the manager.
    EXPECT_EQ(manager->RunningTaskCount(), 1u);
    auto* effect = eye->AddComponent<host::OutlineEffect>();
    Step(2);
    EXPECT_EQ(manager->outlinePostEffect.Get(), effect);
    // The search ends once the effect is found.
    EXPECT_EQ(manager->RunningTaskCount(), 0u);
    // The globe's own renderer and its shown, enabled child's, one group each.
    EXPECT_EQ(Outlined(*effect), 2u);
    EXPECT_EQ(manager->selectedObject.Get(), globe);

    // Renewed at every step while the pointer stays.
    int rebuilds = effect->RebuildCount();
    Step(1);
    EXPECT_GT(effect->RebuildCount(), rebuilds);
    EXPECT_EQ(Outlined(*effect), 2u);

    struct Case {
        const char* name;
        host::Object* at;
    };
    for (const Case& c :
         {Case{"another object of the globe layer", other}, Case{"the globe's layer beyond 100 units", far},
          Case{"another layer", wall}, Case{"empty space", nullptr}}) {
        SCOPED_TRACE(c.name);
        // The outline is brought back before each case, or there would be nothing for the case to
        // take away.
        Point(*mainCamera, *globe);
        Step(1);
        ASSERT_EQ(Outlined(*effect), 2u);
        // A null object stands for empty space.
        c.at ? Point(*mainCamera, *c.at) : PointAtNothing();
        Step(1);
        ExpectNothingOutlinedFromNowOn(*effect, manager->selectedObject);
    }
}

TEST_F(GlobeOutlineTest, AFlagIsOutlinedOnceUntilAnotherOrNoneIsUnderThePointer) {
    host::Object* venueEye = host->CreateObject("VenueEye");
    venueEye->GetTransform().SetPosition({0, 0, -500});
    auto* venueCamera = venueEye->AddComponent<host::Camera>();
    // The flags are at height 10 so that the globe's scenery does not cover them: on its way to a
    // flag the ray passes z = 10 at a height of about 6.4, well over the boxes there, which end at
    // 1.
    host::Object* flagA = Solid("FlagA", {0, 10, 300}, 10);
    host::Object* flagB = Solid("FlagB", {6, 10, 300}, 10);
    auto* effect = venueEye->AddComponent<host::OutlineEffect>();
    auto* manager = venueEye->AddComponent<VenueViewerOutlineManager>();
    // Effect and camera are both set by hand, so this manager can work without a search.
    manager->outlinePostEffect = effect;
    manager->cam = venueCamera;

    Point(*venueCamera, *flagA);  // 800 units away: within the flag ray
    Step(1);
    EXPECT_EQ(manager->selectedObject.Get(), flagA);
    ASSERT_EQ(effect->Groups().size(), 1u);
    EXPECT_EQ(effect->Groups()[0][0].Get(), flagA->GetComponent<host::Renderer>());
    int rebuilds = effect->RebuildCount();
    Step(3);
    // Resting on the same flag leaves the outline as it was.
    EXPECT_EQ(effect->RebuildCount(), rebuilds);

    Point(*venueCamera, *flagB);
    // One step is enough to pass from flag to flag, and the single group shows that the first
    // flag's outline did not stay behind.
    Step(1);
    EXPECT_EQ(manager->selectedObject.Get(), flagB);
    ASSERT_EQ(effect->Groups().size(), 1u);
    EXPECT_EQ(effect->Groups()[0][0].Get(), flagB->GetComponent<host::Renderer>());

    // The globe layer is not a flag.
    Point(*venueCamera, *globe);
    Step(1);
    ExpectNothingOutlinedFromNowOn(*effect, manager->selectedObject);
}

}  // namespace
