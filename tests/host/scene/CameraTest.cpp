// Cameras: screen points to rays and back, and which camera is the main one.
#include <gtest/gtest.h>

#include <cmath>

#include "host/scene/Camera.h"
#include "tests/support/HostFixture.h"

namespace {

using host::Quaternion;
using host::Vector2;
using host::Vector3;

// Checks a camera's projection both ways against trigonometry worked out by hand, and the choice
// of main camera as cameras are hidden, disabled and destroyed. The projection test turns a screen
// point into a ray, then sends a point of that ray back to the screen, so both directions must
// agree. The main camera test is one running sequence, where each expectation depends on the
// cameras made and switched off before it.
class CameraTest : public testsupport::HostTest {
protected:
    // The default tag is one that Main() passes over, so a camera meant as a candidate has to be
    // given MainCamera.
    host::Camera* MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
        host::Object* o = host->CreateObject(name);
        o->tag = tag;
        return o->AddComponent<host::Camera>();
    }
};

void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3) << what;
}

TEST_F(CameraTest, ScreenPointsBecomeRaysThroughTheViewAndBack) {
    // The default screen is 1920 x 1080; a 60 degree view is tan 30 = 0.57735 up at one unit
    // ahead, and 16/9 of that across.
    ASSERT_EQ(host->Settings().screenWidth, 1920);
    ASSERT_EQ(host->Settings().screenHeight, 1080);
    const float up = std::tan(30 * host::DEG2RAD), across = up * 16 / 9;
    const Vector3 eye{0, 1, -10};
    auto* camera = MakeCamera("Eye");
    camera->GetTransform().localPosition = eye;
    struct Case {
        const char* what;
        float yaw;  // degrees about y
        Vector2 screen;
        Vector3 direction;
    };
    // A quarter turn about y takes (x, 0, z) to (z, 0, -x), so the right edge (across, 0, 1)
    // becomes (1, 0, -across).
    const Case cases[] = {
        {"centre", 0, {960, 540}, {0, 0, 1}},
        {"top edge", 0, {960, 1080}, Vector3{0, up, 1}.Normalized()},
        {"right edge", 0, {1920, 540}, Vector3{across, 0, 1}.Normalized()},
        {"lower left corner", 0, {0, 0}, Vector3{-across, -up, 1}.Normalized()},
        {"turned to the right, centre", 90, {960, 540}, {1, 0, 0}},
        {"turned to the right, right edge", 90, {1920, 540}, Vector3{1, 0, -across}.Normalized()},
    };
    for (const Case& c : cases) {
        camera->GetTransform().localRotation = Quaternion::Euler(0, c.yaw, 0);
        host::Ray ray = camera->ScreenPointToRay(c.screen);
        ExpectNear(ray.direction, c.direction, c.what);
        // It starts on the near plane, 0.3 ahead of the camera, and any point along it is back
        // at the same screen point, as deep as it lies ahead.
        const Vector3 forward = camera->GetTransform().Forward();
        // Depth is measured along the view axis, not along the ray: towards a corner the origin
        // lies further than nearPlane from the eye, yet its depth is the same.
        EXPECT_NEAR(Vector3::Dot(ray.origin - eye, forward), camera->nearPlane, 1e-4) << c.what;
        const Vector3 along = ray.GetPoint(25);
        ExpectNear(camera->WorldToScreenPoint(along),
                   {c.screen.x, c.screen.y, Vector3::Dot(along - eye, forward)}, c.what);
    }

    // The last case left the camera turned by 90 degrees. Half of the new view is 45 degrees with
    // a tangent of 1, so at depth 10 the top edge is 10 above the eye, at y = 11.
    camera->GetTransform().localRotation = Quaternion::Identity();
    camera->fieldOfView = 90;
    ExpectNear(camera->WorldToScreenPoint({0, 11, 0}), {960, 1080, 10}, "a wider view");
    EXPECT_LT(camera->WorldToScreenPoint({0, 1, -20}).z, 0) << "behind the camera";
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneOnAShownObjectTaggedMainCamera) {
    EXPECT_EQ(host::Camera::Main(), nullptr);
    MakeCamera("Untagged camera");
    EXPECT_EQ(host::Camera::Main(), nullptr);

    auto* hidden = MakeCamera("Hidden", "MainCamera");
    hidden->GetObject().SetActive(false);
    auto* disabled = MakeCamera("Disabled", "MainCamera");
    disabled->SetEnabled(false);
    EXPECT_EQ(host::Camera::Main(), nullptr);

    auto* first = MakeCamera("First", "MainCamera");
    auto* second = MakeCamera("Second", "MainCamera");
    EXPECT_EQ(host::Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(host::Camera::Main(), second);
    // Disabled was made before Second, so it takes over as soon as it is enabled: the order of
    // making decides, not the order of enabling.
    disabled->SetEnabled(true);
    EXPECT_EQ(host::Camera::Main(), disabled);
    host::Destroy(&disabled->GetObject());
    EXPECT_EQ(host::Camera::Main(), second);
}

}  // namespace
