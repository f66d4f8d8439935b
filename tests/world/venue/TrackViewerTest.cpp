// The track viewer: camera flights to a track item's viewpoint and back, the description window,
// and the standing and hover outlines of the items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LocalizationText.h"
#include "host/core/Input.h"
#include "host/physics/Collider.h"
#include "host/platform/Preferences.h"
#include "host/render/Effects.h"
#include "host/render/Renderer.h"
#include "host/scene/Camera.h"
#include "tests/support/HostFixture.h"
#include "world/exhibits/CameraCtrl.h"
#include "world/venue/TrackItemsController.h"
#include "world/venue/TrackOutlineManager.h"

namespace {

using host::Quaternion;
using host::Vector3;

constexpr float EPS = 1e-3f;

// The items name their texts by key, and the LANGUAGE preference picks the element: with "en",
// @RangeText becomes "The shooting range".
const char* const TABLE = R"(<?xml version="1.0" encoding="utf-8"?>
<Texts>
  <Keys>
    <TextKey name="@RangeText"><en>The shooting range</en><de>Der Schießstand</de></TextKey>
    <TextKey name="@LoopText"><en>The penalty loop</en><de>Die Strafrunde</de></TextKey>
  </Keys>
</Texts>
)";

// An orbit camera over a course with two items, A and B, each with a viewpoint of its own.
class TrackViewerTest : public testsupport::HostTest {
protected:
    // The table and the language are put in place before the class state is reset, so that texts
    // held over from an earlier test cannot answer the first lookup.
    TrackViewerTest() {
        UseScreen(1920, 1080);
        WritePackageFile("LocalizationText.xml", TABLE);
        host::Preferences::SetString("LANGUAGE", "en");
        LocalizationText::ResetClassState();

        host::Object* centre = host->CreateObject("Centre");
        eye = host->CreateObject("Camera");
        eye->tag = "MainCamera";
        eye->GetTransform().SetPosition(FREE);
        eye->AddComponent<host::Camera>();
        orbit = eye->AddComponent<CameraCtrl>();
        orbit->target = centre;
        // The camera is to stay where the test put it and not be reset when the orbit starts.
        orbit->resetOnStart = false;
        standing = eye->AddComponent<host::OutlineEffect>();
        hover = eye->AddComponent<host::OutlineEffect>();

        a = Item("Range", {-5, 0, 0});
        b = Item("Loop", {5, 0, 0});
        // B owns two renderers and A one, which lets the outline test tell renderers from items.
        host->CreateObject("Model", b)->AddComponent<host::MeshRenderer>();
        window = host->CreateObject("VenueWindow", nullptr, false);

        host::Object* track = host->CreateObject("Track");
        controller = track->AddComponent<TrackItemsController>();
        controller->defaultOutline = standing;
        controller->cameraControls = orbit;
        controller->venueWindow = window;
        // The text is a child of the window, so it appears and disappears with it.
        controller->descriptionText =
            host->CreateObject("Description", window)->AddComponent<host::TextWidget>();
        // Each entry joins an item to the pose the camera flies to and to the key of its
        // description.
        controller->trackItems = {
            {a, Viewpoint("RangeView", A_VIEW, Quaternion::Euler(0, 90, 0)), "@RangeText"},
            {b, Viewpoint("LoopView", B_VIEW, Quaternion::Euler(30, -90, 0)), "@LoopText"}};
        outlines = track->AddComponent<TrackOutlineManager>();
        // The manager gets just the hover effect; the standing one was handed to the controller on
        // the same object.
        outlines->outlinePostEffect = hover;
        StepFrames(1, 0.01f);
        // The free view is read back after a frame of the orbit camera, not taken from FREE, so
        // the tests compare with the pose the flights really start from.
        freeRotation = eye->GetTransform().Rotation();
        freePosition = eye->GetTransform().Position();
    }
    ~TrackViewerTest() override {
        host::Input::Reset();
        LocalizationText::ResetClassState();
    }

    // The collider lets the pointer find the item, and the renderer gives the outline something to
    // draw.
    host::Object* Item(const std::string& name, Vector3 at) {
        host::Object* o = host->CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<host::BoxCollider>()->size = {2, 2, 2};
        o->AddComponent<host::MeshRenderer>();
        return o;
    }
    host::Object* Viewpoint(const std::string& name, Vector3 at, Quaternion rotation) {
        host::Object* o = host->CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetRotation(rotation);
        return o;
    }
    Vector3 CameraAt() const { return eye->GetTransform().Position(); }
    void ExpectAt(Vector3 expected, const char* when) const {
        SCOPED_TRACE(when);
        EXPECT_NEAR(expected.x, CameraAt().x, EPS);
        EXPECT_NEAR(expected.y, CameraAt().y, EPS);
        EXPECT_NEAR(expected.z, CameraAt().z, EPS);
    }
    void ExpectFacing(Quaternion expected, const char* when) const {
        SCOPED_TRACE(when);
        // A quaternion and its negative describe the same rotation, hence the absolute value. The
        // dot product is the cosine of half the angle between the two, so this tolerance lets
        // through about 5 degrees.
        EXPECT_NEAR(std::abs(Quaternion::Dot(expected, eye->GetTransform().Rotation())), 1, EPS);
    }
    // `seconds` of frames a quarter second long.
    void Fly(float seconds) { StepFrames(static_cast<int>(seconds * 4 + 0.5f), 0.25f); }

    static constexpr Vector3 FREE{0, 20, -20};
    static constexpr Vector3 A_VIEW{-5, 3, -6};
    static constexpr Vector3 B_VIEW{5, 6, -3};

    host::Object* eye = nullptr;
    CameraCtrl* orbit = nullptr;
    host::OutlineEffect* standing = nullptr;
    host::OutlineEffect* hover = nullptr;
    host::Object* a = nullptr;
    host::Object* b = nullptr;
    host::Object* window = nullptr;
    TrackItemsController* controller = nullptr;
    TrackOutlineManager* outlines = nullptr;
    Vector3 freePosition;
    Quaternion freeRotation;
};

TEST_F(TrackViewerTest, TheCameraFliesToAnItemToAnotherAndBackToTheFreeView) {
    controller->SelectItem(a);
    // These take effect inside SelectItem, before a frame has run: the orbit must let go of the
    // camera before the flight moves it.
    EXPECT_FALSE(orbit->IsEnabled());
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_EQ(controller->descriptionText->text, "The shooting range");
    Fly(0.75f);
    // A flight lasts 1.5 s at an even pace, so 0.75 s is the middle of the straight line.
    ExpectAt(Vector3::Lerp(freePosition, A_VIEW, 0.5f), "half way to A");
    // Together with the first part this makes 1.75 s, past the end of the flight.
    Fly(1);
    ExpectAt(A_VIEW, "at A");
    ExpectFacing(Quaternion::Euler(0, 90, 0), "at A");
    EXPECT_TRUE(controller->zoomedIn);
    EXPECT_FALSE(controller->movement);

    // From A to B: the flight starts at A, the way back stays the free view.
    controller->SelectItem(b);
    EXPECT_EQ(controller->descriptionText->text, "The penalty loop");
    Fly(0.75f);
    ExpectAt(Vector3::Lerp(A_VIEW, B_VIEW, 0.5f), "half way from A to B");
    Fly(1);
    ExpectAt(B_VIEW, "at B");

    controller->DeselectItem();
    // The window closes at once, but the orbit stays off until the camera has landed, or both
    // would move it.
    EXPECT_FALSE(window->ActiveSelf());
    Fly(0.75f);
    ExpectAt(Vector3::Lerp(B_VIEW, freePosition, 0.5f), "half way back");
    EXPECT_FALSE(orbit->IsEnabled());
    Fly(1);
    ExpectAt(freePosition, "back");
    ExpectFacing(freeRotation, "back");
    EXPECT_TRUE(orbit->IsEnabled());
    EXPECT_FALSE(controller->zoomedIn);
    EXPECT_FALSE(controller->reverseMovement);
    // The orbit camera takes over where it left the camera.
    StepFrames(5);
    ExpectAt(freePosition, "orbiting again");
}

TEST_F(TrackViewerTest, DeselectingDuringAFlightFliesBackFromTheItemsViewpoint) {
    controller->SelectItem(b);
    Fly(0.5f);
    controller->DeselectItem();
    // A frame of no length lets the controller place the camera without advancing the flight,
    // which shows its starting point.
    StepFrames(1, 0.0f);
    ExpectAt(B_VIEW, "at once at B's viewpoint");
    Fly(0.75f);
    ExpectAt(Vector3::Lerp(B_VIEW, freePosition, 0.5f), "half way back");
    // Quarter seconds add up exactly, so the flight stands at 1.5 s to the digit: the camera has
    // arrived, yet the orbit is still off.
    Fly(0.75f);
    ExpectAt(freePosition, "back after 1.5 s");
    // The flight ends once its time is exceeded.
    EXPECT_FALSE(orbit->IsEnabled());
    StepFrames(1, 0.01f);
    EXPECT_TRUE(orbit->IsEnabled());
}

TEST_F(TrackViewerTest, ASelectionDuringTheFirstFlightKeepsTheFreeViewAsTheWayBack) {
    controller->SelectItem(a);
    // A third of the way along, the camera is near (-1.7, 14.3, -15.3). Storing that as the way
    // back would lose the free view, so the second selection must not record the camera again.
    Fly(0.5f);
    EXPECT_FALSE(controller->zoomedIn) << "still on the way to A";
    controller->SelectItem(b);
    Fly(2);
    ExpectAt(B_VIEW, "at B");
    controller->DeselectItem();
    Fly(0.75f);
    ExpectAt(Vector3::Lerp(B_VIEW, freePosition, 0.5f),
             "half way back to the free view, not to the flight to A");
    Fly(1);
    ExpectAt(freePosition, "back");
    ExpectFacing(freeRotation, "back");
}

TEST_F(TrackViewerTest, AnObjectThatIsNoTrackItemSelectsNothing) {
    // The stranger has the same parts as a track item and differs just in having no entry in
    // trackItems.
    host::Object* stranger = Item("Stranger", {0, 0, 5});
    // The cast gives both elements one type, without which the list could not be deduced.
    for (host::Object* item : {stranger, static_cast<host::Object*>(nullptr)}) {
        controller->SelectItem(item);
        EXPECT_TRUE(orbit->IsEnabled());
        EXPECT_FALSE(controller->movement);
        EXPECT_FALSE(window->ActiveSelf());
    }
}

TEST_F(TrackViewerTest, HoveringTakesTheStandingOutlineOffAndEmptySpaceBringsItBack) {
    // Flattens the groups to the objects that own the renderers, in order; the number of groups is
    // checked apart, since it is lost here.
    auto renderers = [](const host::OutlineEffect& effect) {
        std::vector<host::Object*> owners;
        for (const auto& group : effect.Groups())
            for (const auto& r : group) owners.push_back(&r->GetObject());
        return owners;
    };
    host::Object* bModel = b->Child(0);
    // Before the first frame: every item, one group a renderer, in item order.
    EXPECT_EQ(renderers(*standing), (std::vector<host::Object*>{a, b, bModel}));
    EXPECT_EQ(standing->Groups().size(), 3u);

    // Moves the mouse to where the object appears on screen and runs a frame of one physics step,
    // so that the hover is looked up once.
    auto point = [&](host::Object* at) {
        Vector3 p = eye->GetComponent<host::Camera>()->WorldToScreenPoint(at->GetTransform().Position());
        host::Input::MouseMove({p.x, p.y});
        StepFrames(1, host->FixedStep());
    };
    point(b);
    EXPECT_TRUE(standing->Groups().empty());
    EXPECT_EQ(renderers(*hover), (std::vector<host::Object*>{b, bModel}));
    EXPECT_EQ(hover->Groups().size(), 2u);
    int rebuilds = hover->RebuildCount();
    StepFrames(2, host->FixedStep());
    // Resting on the same item must not rebuild the outline at each step.
    EXPECT_EQ(hover->RebuildCount(), rebuilds);

    // Going straight from one item to another swaps the hover outline without passing through
    // empty space.
    point(a);
    EXPECT_EQ(renderers(*hover), (std::vector<host::Object*>{a}));

    // A corner of the screen, away from both items.
    host::Input::MouseMove({10, 1070});
    StepFrames(1, host->FixedStep());
    EXPECT_TRUE(hover->Groups().empty());
    EXPECT_EQ(renderers(*standing), (std::vector<host::Object*>{a, b, bModel}));
    EXPECT_FALSE(outlines->selectedObject);
}

}  // namespace
