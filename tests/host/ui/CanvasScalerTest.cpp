// An interface laid out for a screen 1920 pixels wide, shown on screens of other sizes.
#include <gtest/gtest.h>

#include "host/core/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/Picture.h"
#include "host/ui/RectTransform.h"
#include "tests/support/HostFixture.h"

namespace {

using host::Rect;
using host::Vector2;

// Lays out one element for a 1920 x 1080 reference and checks where it appears on screens of other
// sizes. Root() builds the tree switched off, the test may then change the scaler's reference, and
// SetActive(true) puts the scale into effect. From there the checks follow the scale through the
// root's transform, the root's rectangle, the element's screen rectangle and a raycast. Unusable
// reference sides are covered as well.
class CanvasScalerTest : public testsupport::HostTest {
protected:
    // An interface root with a scaler and one element laid out at (960, 540), 192 x 108.
    host::Object* Root(bool withRect = false) {
        // Created inactive, so a test can still alter the scaler before it takes effect; each
        // caller has to switch the root on itself.
        host::Object* root = host->CreateObject("Root", nullptr, false);
        // The rectangle is added before the canvas and the scaler, so they find it already there.
        // Its 10 x 10 size is far from any expected result, which makes a later change plain to
        // see.
        if (withRect) root->AddComponent<host::RectTransform>()->sizeDelta = {10, 10};
        root->AddComponent<host::Canvas>();
        scaler = root->AddComponent<host::CanvasScaler>();
        host::Object* element = host->CreateObject("Element", root);
        auto* rect = element->AddComponent<host::RectTransform>();
        rect->anchoredPosition = {960, 540};
        rect->sizeDelta = {192, 108};
        element->AddComponent<host::Picture>();
        // The local object hides the member of the same name, hence "this->".
        this->element = rect;
        return root;
    }
    host::CanvasScaler* scaler = nullptr;
    host::RectTransform* element = nullptr;
};

TEST_F(CanvasScalerTest, TheReferenceFitsOnTheScreenAndTheRootCoversIt) {
    struct Case {
        int width, height;
        float scale;
        Vector2 rootSize;  // in the root's units
    };
    // The scale is the smaller of width / 1920 and height / 1080, and the root's size is the
    // screen divided by it. For 800 x 600 the ratios are 0.417 and 0.556, so 0.417 is used and the
    // root is 600 / 0.417 = 1440 units high. For 3440 x 1440 they are 1.79 and 1.33, which makes
    // the root 3440 / 1.33 = 2580 units wide.
    const Case cases[] = {
        {1920, 1080, 1, {1920, 1080}},
        {1280, 720, 2.0f / 3, {1920, 1080}},
        {3840, 2160, 2, {1920, 1080}},
        {800, 600, 800.0f / 1920, {1920, 1440}},  // taller than the reference: the width decides
        {2560, 1080, 1, {2560, 1080}},            // wider: the height decides
        {3440, 1440, 1440.0f / 1080, {2580, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        UseScreen(c.width, c.height);
        ASSERT_EQ(host::Screen::Width(), c.width);
        // Roots of earlier cases stay in the scene, so the raycast at the end has to find the
        // newest element among them.
        host::Object* root = Root();
        root->SetActive(true);

        EXPECT_FLOAT_EQ(scaler->ScaleFactor(), c.scale);
        EXPECT_FLOAT_EQ(root->GetTransform().localScale.x, c.scale) << "the root's scale is readable";
        auto* rootRect = root->GetComponent<host::RectTransform>();
        ASSERT_NE(rootRect, nullptr);
        EXPECT_FLOAT_EQ(rootRect->sizeDelta.x, c.rootSize.x);
        EXPECT_FLOAT_EQ(rootRect->sizeDelta.y, c.rootSize.y);
        Rect onScreen = rootRect->ScreenRect();
        EXPECT_NEAR(onScreen.width, c.width, 1e-3);
        EXPECT_NEAR(onScreen.height, c.height, 1e-3);

        // The element keeps its share of the screen, and a screen point p lies at
        // p x 1920 / width in the root's units.
        // The element keeps its place and size in the reference, which lies wholly on the screen.
        Rect shown = element->ScreenRect();
        // At 1280 x 720 the scale is 2/3, so the left edge moves from 960 to 640 and the width
        // shrinks from 192 to 128.
        EXPECT_NEAR(shown.x, 960 * c.scale, 1e-3);
        EXPECT_NEAR(shown.width, 192 * c.scale, 1e-3);
        EXPECT_NEAR(shown.height, 108 * c.scale, 1e-3);
        EXPECT_LE(1920 * c.scale, c.width + 1e-3);
        EXPECT_LE(1080 * c.scale, c.height + 1e-3);
        Vector2 centre = shown.Center();
        // The anchored position is the element's left edge, so its centre lies half a width
        // further on: 960 + 96 = 1056 units.
        EXPECT_NEAR(centre.x / c.scale, 960 + 96, 1e-3);
        EXPECT_EQ(host::Canvas::Raycast(centre), &element->GetObject());
    }
}

TEST_F(CanvasScalerTest, ARootWithARectangleKeepsItAndItIsMadeToCoverTheScreen) {
    UseScreen(1280, 720);
    host::Object* root = Root(true);
    root->SetActive(true);
    // A second RectTransform would leave it open which one GetComponent returns; the one already
    // present is resized instead.
    ASSERT_EQ(root->GetComponents<host::RectTransform>().size(), 1u);
    EXPECT_EQ(root->GetComponent<host::RectTransform>()->sizeDelta, (Vector2{1920, 1080}));
}

TEST_F(CanvasScalerTest, OneUsableReferenceSideDecidesAlone) {
    UseScreen(1280, 1024);
    host::Object* root = Root();
    // A side of 0 is left out of the comparison, so the width alone gives 1280 / 1920.
    scaler->referenceHeight = 0;
    root->SetActive(true);
    EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 1280.0f / 1920);
    // The root is already active here and no step follows, so ScaleFactor() has to work from the
    // present fields. With the width unusable, the height gives 1024 / 512 = 2.
    scaler->referenceWidth = std::nanf("");
    scaler->referenceHeight = 512;
    EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 2);
}

TEST_F(CanvasScalerTest, AReferenceSizeThatIsNotAboveZeroLeavesScaleOneWithAWarning) {
    // NaN is listed separately because comparisons such as "side <= 0" are false for it, so a test
    // for zero or less would let it through.
    for (float side : {0.0f, -1920.0f, std::nanf("")}) {
        SCOPED_TRACE(side);
        UseScreen(1280, 720);
        // Without this the warning of an earlier round could satisfy the check below.
        log->Clear();
        host::Object* root = Root();
        scaler->referenceWidth = side;
        scaler->referenceHeight = side;
        root->SetActive(true);
        EXPECT_EQ(root->GetTransform().localScale, host::Vector3::One());
        // At scale 1 units and pixels are the same, so the element keeps its numbers although the
        // screen is only 1280 wide.
        EXPECT_EQ(element->ScreenRect(), (Rect{960, 540, 192, 108}));
        EXPECT_TRUE(log->Contains(
            "warning: The interface scaler on Root needs a reference size above 0; the interface keeps "
            "scale 1"));
    }
}

}  // namespace
