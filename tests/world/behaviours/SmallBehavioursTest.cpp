// The small scene behaviours, one job each.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/core/Input.h"
#include "host/media/AudioClip.h"
#include "host/media/AudioSource.h"
#include "host/platform/Application.h"
#include "host/render/Effects.h"
#include "host/render/Mesh.h"
#include "host/render/RenderTexture.h"
#include "host/scene/Camera.h"
#include "host/ui/RawPicture.h"
#include "host/ui/RectTransform.h"
#include "tests/support/HostFixture.h"
#include "world/behaviours/ApplicationClose.h"
#include "world/behaviours/AudioSourcePlay.h"
#include "world/behaviours/FollowPlayer.h"
#include "world/behaviours/LookAtCamera.h"
#include "world/behaviours/ObjectSwitcher.h"
#include "world/behaviours/PlatformDisabler.h"
#include "world/behaviours/PostprocessingDisable.h"
#include "world/behaviours/TimedDisable.h"
#include "world/behaviours/UIRenderTextureCamera.h"
#include "world/behaviours/UIRotate.h"
#include "world/behaviours/UIScreenspaceCameraFix.h"
#include "world/behaviours/temp.h"

namespace {

using host::Vector2;
using host::Vector3;

// Allowed difference for each compared number, since positions and directions here come out of
// float rotations. Values that are plainly assigned, such as a unit scale, are compared exactly
// instead.
constexpr float EPS = 1e-4f;

// Checks each axis on its own, so a failure shows which one is off. The failure is reported at
// these lines rather than at the caller's, and the test goes on after it.
void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, EPS);
    EXPECT_NEAR(expected.y, actual.y, EPS);
    EXPECT_NEAR(expected.z, actual.z, EPS);
}

// googletest constructs this fixture anew for each test. Most tests follow one pattern: create
// objects, add the behaviour, set its fields, then step frames of a chosen length and read the
// scene back.
class SmallBehavioursTest : public testsupport::HostTest {
protected:
    // Tag, position and camera component are all in place before the next frame runs, so a
    // behaviour looking for the main camera can find it in that frame.
    host::Object* MainCamera(Vector3 at) {
        host::Object* eye = host->CreateObject("Eye");
        eye->tag = "MainCamera";
        eye->GetTransform().SetPosition(at);
        eye->AddComponent<host::Camera>();
        return eye;
    }
};

// The comparison with disableTime is strict: six frames of 0.5 s make exactly 3 s and fire
// nothing, the seventh makes 3.5 s and fires. The event is no one-shot; it repeats in later frames
// until the component is disabled.
TEST_F(SmallBehavioursTest, TimedDisableFiresEveryFrameOnceItsTimeHasPassedAndHidesItsObjectWhenDisabled) {
    host::Object* banner = host->CreateObject("Banner");
    auto* timed = banner->AddComponent<TimedDisable>();
    EXPECT_EQ(timed->disableTime, 3);
    int fired = 0;
    timed->disableEvent.AddListener([&] { ++fired; });
    StepFrames(6, 0.5f);  // 3 s: not yet more than the time
    EXPECT_EQ(fired, 0);
    StepFrames(1, 0.5f);
    EXPECT_EQ(fired, 1);
    StepFrames(2, 0.5f);
    EXPECT_EQ(fired, 3);

    // Enabled again, it counts from 0.
    timed->SetEnabled(false);
    // Disabling the component also deactivates its object, so both have to be switched back on
    // below.
    EXPECT_FALSE(banner->ActiveSelf());
    banner->SetActive(true);
    timed->SetEnabled(true);
    StepFrames(6, 0.5f);
    // The first run reached 4.5 s. Had that time been kept, the first of these six frames would
    // already have fired.
    EXPECT_EQ(fired, 3);
    StepFrames(1, 0.5f);
    EXPECT_EQ(fired, 4);
}

// Both objects start hidden, which tells this rule apart from flipping each object: flipping would
// show both after the first call. Here the second takes over the first's old state (hidden) while
// the first is shown. Switch works at once, with no frame in between.
TEST_F(SmallBehavioursTest, ObjectSwitcherShowsTheSecondExactlyWhenTheFirstWasShown) {
    host::Object* first = host->CreateObject("First", nullptr, false);
    host::Object* second = host->CreateObject("Second", nullptr, false);
    auto* switcher = host->CreateObject("Switcher")->AddComponent<ObjectSwitcher>();
    switcher->object1 = first;
    switcher->object2 = second;
    switcher->Switch();
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    switcher->Switch();
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
}

// The test host counts as a PC, so an object marked Mobile stays shown. The mark is set before the
// first frame, after which the result is read.
TEST_F(SmallBehavioursTest, PlatformDisablerHidesWhatIsMarkedPc) {
    for (auto [platform, shown] : {std::pair{PlatformDisabler::Platforms::PC, false},
                                   std::pair{PlatformDisabler::Platforms::Mobile, true}}) {
        host::Object* marked = host->CreateObject("Marked");
        marked->AddComponent<PlatformDisabler>()->platform = platform;
        StepFrames(1);
        EXPECT_EQ(marked->ActiveSelf(), shown);
    }
}

TEST_F(SmallBehavioursTest, PostprocessingDisableTurnsTheMainCamerasPostProcessingOff) {
    host->CreateObject("Disabler")->AddComponent<PostprocessingDisable>();
    StepFrames(1);  // no main camera: nothing to do
    host::Object* eye = MainCamera({0, 0, 0});
    StepFrames(1);  // no post-processing on it
    auto* post = eye->AddComponent<host::PostProcessing>();
    host::Object* other = host->CreateObject("Other");
    auto* otherPost = other->AddComponent<host::PostProcessing>();
    // A new disabler is added once the main camera carries its effect, so its first frame finds
    // something to turn off.
    host->CreateObject("Disabler")->AddComponent<PostprocessingDisable>();
    StepFrames(1);
    EXPECT_FALSE(post->IsEnabled());
    // This object carries the effect but is not the main camera, so it must be left alone.
    EXPECT_TRUE(otherPost->IsEnabled());
}

TEST_F(SmallBehavioursTest, UIRenderTextureCameraMakesATextureOfTheWidgetsWholePixelsAndFreesTheOneBefore) {
    host::Object* widget = host->CreateObject("View");
    // The fractions show that sizes are cut, not rounded: 100.7 becomes 100, where rounding would
    // give 101.
    widget->AddComponent<host::RectTransform>()->sizeDelta = {100.7f, 50.2f};
    auto* picture = widget->AddComponent<host::RawPicture>();
    auto* camera = host->CreateObject("MapCamera")->AddComponent<host::Camera>();
    auto* binder = host->CreateObject("Binder")->AddComponent<UIRenderTextureCamera>();
    binder->renderCamera = camera;
    binder->defaultImage = picture;
    // Live textures are counted relative to this number, so textures that exist already do not
    // matter.
    size_t before = host::RenderTexture::LiveCount();
    StepFrames(1);

    // This handle does not keep the texture alive; it reads as empty once the texture is
    // destroyed, which the check after the second binding relies on.
    host::Ref<host::RenderTexture> first = binder->renderTexture;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 100);
    EXPECT_EQ(first->Height(), 50);
    EXPECT_EQ(first->Depth(), 24);
    EXPECT_EQ(first->Format(), host::RenderTextureFormat::ARGB32);
    EXPECT_EQ(camera->targetTexture.Get(), first.Get());
    EXPECT_EQ(picture->ShownTexture(), first.Get());
    EXPECT_EQ(host::RenderTexture::LiveCount(), before + 1);

    widget->GetComponent<host::RectTransform>()->sizeDelta = {64, 32};
    // Called directly, so the new size takes effect without a frame. The old texture must go in
    // the same call: one made and one freed leave the live count at before + 1.
    binder->SetRenderTexture(picture);
    EXPECT_FALSE(first);
    EXPECT_EQ(host::RenderTexture::LiveCount(), before + 1);
    EXPECT_EQ(camera->targetTexture->Width(), 64);
    EXPECT_EQ(picture->ShownTexture(), camera->targetTexture.Get());
}

TEST_F(SmallBehavioursTest, UIRotateSpinsItsRectangleAboutItsOwnZ) {
    host::Object* spinner = host->CreateObject("Spinner");
    spinner->AddComponent<host::RectTransform>();
    // Tilted by 90 degrees about x, the object's own z differs from its parent's, so a spin about
    // the wrong axis would show.
    spinner->GetTransform().localRotation = host::Quaternion::Euler(90, 0, 0);
    auto* rotate = spinner->AddComponent<UIRotate>();
    EXPECT_EQ(rotate->rotationSpeed, 1);
    rotate->rotationSpeed = 90;
    StepFrames(2, 0.25f);
    // Two frames of 0.25 s at 90 degrees a second give 45 degrees. The spin stands on the right of
    // the product because it turns about the object's own axis; swapped, it would turn about the
    // parent's.
    host::Quaternion expected = host::Quaternion::Euler(90, 0, 0) * host::Quaternion::Euler(0, 0, 45);
    // A quaternion and its negative are the same rotation, hence the absolute value; a dot product
    // of 1 means equal.
    EXPECT_NEAR(std::abs(host::Quaternion::Dot(expected, spinner->GetTransform().localRotation)), 1, EPS);
}

// Only the depth of the position changes, from 5 to 90; x and y keep their 12 and 34. The scale is
// replaced on all three axes.
TEST_F(SmallBehavioursTest, UIScreenspaceCameraFixSetsUnitScaleAndDepth90) {
    host::Object* ui = host->CreateObject("Overlay");
    ui->GetTransform().localScale = {0.01f, 0.02f, 3};
    ui->GetTransform().SetPosition({12, 34, 5});
    ui->AddComponent<UIScreenspaceCameraFix>();
    StepFrames(1);
    EXPECT_EQ(ui->GetTransform().localScale, Vector3::One());
    ExpectNear({12, 34, 90}, ui->GetTransform().Position());
}

TEST_F(SmallBehavioursTest, AudioSourcePlayPlaysItsOwnSource) {
    host::Object* speaker = host->CreateObject("Speaker");
    speaker->AddComponent<host::AudioSource>()->clip =
        host::AudioClipRef("Chime", host::AudioClip::Make("Chime", R"({"length": 0.5})"));
    speaker->AddComponent<AudioSourcePlay>()->PlayAudio();
    // The whole list of plays is compared, so a second play or a different clip would fail as
    // well.
    EXPECT_EQ(host::AudioSource::Plays(), (std::vector<host::SoundPlay>{{"Speaker", "Chime", false}}));
}

TEST_F(SmallBehavioursTest, LookAtCameraFacesTheMainCameraHorizontally) {
    host::Object* eye = MainCamera({10, 50, 10});
    host::Object* sign = host->CreateObject("Sign");
    sign->GetTransform().SetPosition({0, 0, 10});
    sign->AddComponent<LookAtCamera>();
    StepFrames(1);
    // The camera is 10 along x and 50 up from the sign. With the height dropped, (10, 50, 0)
    // becomes the direction (1, 0, 0).
    ExpectNear({1, 0, 0}, sign->GetTransform().Forward());
    // Straight above, the facing stays.
    eye->GetTransform().SetPosition({0, 50, 10});
    // With the height dropped nothing is left of the direction to the camera, so there is no
    // heading to take and the last one must survive.
    StepFrames(1);
    ExpectNear({1, 0, 0}, sign->GetTransform().Forward());

    eye->SetActive(false);
    host::Object* lost = host->CreateObject("Lost");
    lost->AddComponent<LookAtCamera>();
    StepFrames(3);
    // One line a frame in total, although Sign still runs beside Lost.
    EXPECT_EQ(log->Count("info: NoTarget"), 3u);
    EXPECT_EQ(lost->GetTransform().Rotation(), host::Quaternion::Identity());
}

TEST_F(SmallBehavioursTest, FollowPlayerLooksForThePlayerUntilOneExistsAndKeepsItsOffset) {
    host::Object* follower = host->CreateObject("Snow");
    follower->AddComponent<FollowPlayer>()->offset = {0, 10, 0};
    StepFrames(2);
    // Without a player not even the offset is applied.
    ExpectNear({0, 0, 0}, follower->GetTransform().Position());
    host::Object* player = host->CreateObject("Player");
    player->tag = "Player";
    player->GetTransform().SetPosition({3, 1, 4});
    StepFrames(1);  // found in this frame, followed from the next
    ExpectNear({0, 0, 0}, follower->GetTransform().Position());
    StepFrames(1);
    // Player position plus offset: (3, 1, 4) + (0, 10, 0).
    ExpectNear({3, 11, 4}, follower->GetTransform().Position());
    player->GetTransform().SetPosition({-2, 0, 0});
    StepFrames(1);
    ExpectNear({-2, 10, 0}, follower->GetTransform().Position());
}

// Width and height are half sizes: 2 and 1 give a rectangle 4 wide and 2 high, centred on the
// origin.
TEST_F(SmallBehavioursTest, TempBuildsTheRectangleMeshOfItsHalfSizes) {
    host::Object* quad = host->CreateObject("Quad");
    auto* filter = quad->AddComponent<host::MeshFilter>();
    auto* builder = quad->AddComponent<temp>();
    builder->width = 2;
    builder->height = 1;
    StepFrames(1);
    const host::Mesh& mesh = filter->mesh;
    EXPECT_EQ(mesh.name, "ScriptedMesh");
    EXPECT_EQ(mesh.vertices, (std::vector<Vector3>{{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, 1, 0}}));
    // In vertex order, so the texture lies transposed: its u grows with the vertex's y and its v
    // with the vertex's x.
    EXPECT_EQ(mesh.uv, (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // One normal per vertex. This stops the test first, since the loop below would pass on an
    // empty list.
    ASSERT_EQ(mesh.normals.size(), 4u);
    for (Vector3 n : mesh.normals) ExpectNear({0, 0, 1}, n);
}

TEST_F(SmallBehavioursTest, ApplicationCloseQuitsWhileEscapeIsHeld) {
    host->CreateObject("Closer")->AddComponent<ApplicationClose>();
    // Another held key must not quit.
    host::Input::KeyDown(host::Key::Space);
    StepFrames(2);
    EXPECT_FALSE(host::Application::QuitRequested());
    host::Input::KeyDown(host::Key::Escape);
    StepFrames(1);
    EXPECT_TRUE(host::Application::QuitRequested());
    // Both keys are still down, and input is reached through static functions rather than through
    // this fixture, so it is cleared here.
    host::Input::Reset();
}

}  // namespace
