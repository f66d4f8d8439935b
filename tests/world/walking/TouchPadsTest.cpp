// The touch pads: the joystick's dead zone, scaling and widgets, the two screen halves, and the
// horizontal swipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Input.h"
#include "host/ui/RectTransform.h"
#include "tests/support/HostFixture.h"
#include "tests/support/InterfaceBuilder.h"
#include "world/halls/Seams.h"
#include "world/walking/MobileInput.h"
#include "world/walking/SwipeEvent.h"
#include "world/walking/TouchStatus.h"

namespace {

using host::Input;
using host::TouchPhase;
using host::Vector2;

class TouchPadsTest : public testsupport::HostTest {
protected:
    ~TouchPadsTest() override { Seams::ResetClassState(); }

    host::RectTransform* Widget(const std::string& name, Vector2 size, host::Object* parent = nullptr) {
        auto* rect = host->CreateObject(name, parent)->AddComponent<host::RectTransform>();
        rect->sizeDelta = size;
        return rect;
    }
    static host::Touch At(TouchPhase phase, Vector2 position) {
        host::Touch touch;
        touch.phase = phase;
        touch.position = position;
        return touch;
    }
};

TEST_F(TouchPadsTest, TheJoystickDropsSmallDragsAndScalesTheRest) {
    struct Case {
        Vector2 drag;
        Vector2 offset;
    };
    const Case cases[] = {
        {{15, 300}, {0, 30}},       // straight forward
        {{19.9f, -19.9f}, {0, 0}},  // inside the dead zone on both axes
        {{20, -20}, {2, -2}},       // its edge counts
        {{-400, 25}, {-40, 2.5f}},  // not limited to the base
    };
    for (const Case& c : cases) {
        TouchStatus status(nullptr, nullptr);
        status.ProsessInput(At(TouchPhase::Began, {300, 300}));
        status.ProsessInput(At(TouchPhase::Moved, Vector2{300, 300} + c.drag));
        EXPECT_EQ(status.GetOffsetMovement(), c.offset) << c.drag.x << ", " << c.drag.y;
        status.ProsessInput(At(TouchPhase::Ended, {0, 0}));
        EXPECT_EQ(status.GetOffsetMovement(), Vector2::Zero());
    }
}

TEST_F(TouchPadsTest, TheWidgetsFollowTheFingerOnTheScaledCanvasAndTheKnobStaysInTheBase) {
    UseScreen(960, 540);  // the canvas shows a screen pixel as two units
    host::RectTransform* base = Widget("Base", {200, 200});
    host::RectTransform* knob = Widget("Knob", {40, 40}, &base->GetObject());
    base->GetObject().SetActive(false);
    TouchStatus status(base, knob);

    status.ProsessInput(At(TouchPhase::Began, {100, 50}));
    EXPECT_TRUE(base->GetObject().ActiveSelf());
    EXPECT_EQ(base->anchoredPosition, (Vector2{200 - 100, 100 - 100}));  // centred on the finger
    EXPECT_EQ(knob->anchoredPosition, (Vector2{100 - 20, 100 - 20}));

    struct Case {
        Vector2 to;
        Vector2 knobCorner;
    };
    const Case cases[] = {
        {{130, 90}, {80 + 60, 80 + 80}},  // within half the base: (30, 40) screen pixels
        {{400, 50}, {80 + 200, 80}},      // 300 pixels limited to 100, then doubled
        {{100, -200}, {80, 80 - 200}},
    };
    for (const Case& c : cases) {
        status.ProsessInput(At(TouchPhase::Moved, c.to));
        EXPECT_EQ(knob->anchoredPosition, c.knobCorner) << c.to.x << ", " << c.to.y;
    }
    EXPECT_EQ(status.GetOffsetMovement(), (Vector2{0, -25}));  // the output is not limited

    status.ProsessInput(At(TouchPhase::Canceled, {100, -200}));
    EXPECT_FALSE(base->GetObject().ActiveSelf());
    EXPECT_FALSE(status.IsActive());
}

TEST_F(TouchPadsTest, LookReadOutsAccumulateUntilRead) {
    TouchStatus status(nullptr, nullptr);
    status.ProsessInput(At(TouchPhase::Began, {1000, 500}));
    status.ProsessInput(At(TouchPhase::Moved, {1010, 500}));
    status.ProsessInput(At(TouchPhase::Moved, {1030, 480}));
    EXPECT_EQ(status.GetDeltaMovement(), (Vector2{3, -2}));
    EXPECT_EQ(status.GetDeltaMovement(), Vector2::Zero());
}

class ScreenHalvesTest : public TouchPadsTest {
protected:
    ScreenHalvesTest() {
        UseScreen(1001, 600);  // the middle is at 500
        pads = host->CreateObject("Player")->AddComponent<MobileInput>();
    }
    MobileInput* pads = nullptr;
};

TEST_F(ScreenHalvesTest, AFingerSlidingPastTheMiddleLeavesTheJoystickAsItWas) {
    Input::TouchDown(0, {100, 100});
    StepFrames(1);
    Input::TouchMove(0, {499.5f, 400});
    StepFrames(1);
    EXPECT_EQ(pads->GetMovementOffset(), (Vector2{39.95f, 30}));

    Input::TouchMove(0, {500, 100});  // the right half now: the look pad, which never saw it begin
    StepFrames(1);
    EXPECT_EQ(pads->GetMovementOffset(), (Vector2{39.95f, 30}));
    EXPECT_FALSE(pads->lookTouch.IsActive());
    Input::TouchUp(0);
    StepFrames(2);
    EXPECT_EQ(pads->GetMovementOffset(), (Vector2{39.95f, 30}));  // still walking

    Input::TouchDown(1, {50, 50});
    StepFrames(1);
    Input::TouchUp(1);
    StepFrames(1);
    EXPECT_EQ(pads->GetMovementOffset(), Vector2::Zero());
}

TEST_F(ScreenHalvesTest, PadsSwitchedOffWithAFingerDownEndThatFinger) {
    // The venue view hides the player while the tap that opened it is still down.
    Input::TouchDown(0, {100, 100});
    Input::TouchDown(1, {700, 100});
    StepFrames(1);
    ASSERT_TRUE(pads->movementTouch.IsActive());
    pads->GetObject().SetActive(false);
    Input::TouchUp(0);
    Input::TouchUp(1);
    StepFrames(1);
    pads->GetObject().SetActive(true);
    StepFrames(1);
    EXPECT_FALSE(pads->movementTouch.IsActive());
    EXPECT_FALSE(pads->lookTouch.IsActive());
    EXPECT_EQ(pads->GetMovementOffset(), Vector2::Zero());
}

TEST_F(ScreenHalvesTest, ASecondFingerInTheSameHalfIsIgnored) {
    Input::TouchDown(0, {100, 100});
    Input::TouchDown(1, {700, 100});
    StepFrames(1);
    Input::TouchDown(2, {200, 200});
    Input::TouchDown(3, {800, 100});
    StepFrames(1);
    Input::TouchMove(2, {450, 500});
    Input::TouchMove(3, {900, 300});
    StepFrames(1);
    EXPECT_EQ(pads->GetMovementOffset(), Vector2::Zero());
    EXPECT_EQ(pads->GetLookDelta(), Vector2::Zero());
    EXPECT_EQ(pads->movementTouch.initialPosition, (Vector2{100, 100}));

    Input::TouchMove(0, {100, 400});
    Input::TouchMove(1, {750, 100});
    StepFrames(1);
    EXPECT_EQ(pads->GetMovementOffset(), (Vector2{0, 30}));
    EXPECT_EQ(pads->GetLookDelta(), (Vector2{5, 0}));
}

TEST_F(ScreenHalvesTest, ATouchOnTheInterfaceHoldsEveryTouchUnlessTheTutorialShows) {
    testsupport::InterfaceBuilder ui(*host);
    ui.Panel("Panel", {800, 0, 200, 200});
    for (bool tutorial : {false, true}) {
        Seams::tutorialActive = [tutorial] { return tutorial; };
        Input::TouchDown(0, {100, 100});
        StepFrames(1);
        Input::TouchDown(1, {900, 100});  // on the panel
        StepFrames(1);
        Input::TouchMove(0, {300, 100});  // not seen without the tutorial
        StepFrames(1);
        EXPECT_EQ(pads->movementTouch.currentPosition.x, tutorial ? 300 : 100) << tutorial;
        // A lifted finger always ends its joystick, or the visitor would walk on with no finger down.
        Input::TouchUp(0);
        StepFrames(1);
        EXPECT_FALSE(pads->movementTouch.IsActive()) << tutorial;
        Input::TouchUp(1);
        StepFrames(2);
        Input::TouchDown(2, {100, 100});
        StepFrames(1);
        Input::TouchUp(2);
        StepFrames(1);
        EXPECT_FALSE(pads->movementTouch.IsActive());
    }
}

class SwipeTest : public TouchPadsTest {
protected:
    SwipeTest() {
        UseScreen(1280, 720);  // reference pixels at half size
        swipe = host->CreateObject("Swipe")->AddComponent<SwipeEvent>();
        swipe->swapStartPosition = 400;  // 200 .. 600 on this screen, travel beyond 100
        swipe->swapEndPosition = 1200;
        swipe->rightSwapEvent.AddListener([this] { events += "R"; });
        swipe->leftSwapEvent.AddListener([this] { events += "L"; });
    }
    // One finger down at the first x, moved through the rest a frame each, then lifted.
    void Swipe(const std::vector<float>& xs) {
        Input::TouchDown(0, {xs[0], 300});
        StepFrames(1);
        for (size_t i = 1; i < xs.size(); ++i) {
            Input::TouchMove(0, {xs[i], 300});
            StepFrames(1);
        }
        Input::TouchUp(0);
        StepFrames(1);
    }
    SwipeEvent* swipe = nullptr;
    std::string events;
};

TEST_F(SwipeTest, ASwipeMustBeginInTheBandAndTravelBeyondTheLength) {
    struct Case {
        std::vector<float> xs;
        std::string events;
    };
    const Case cases[] = {
        {{300, 401}, "R"},
        {{300, 400}, ""},        // exactly the length
        {{300, 400, 401}, "R"},  // until it travels further
        {{300, 199}, "L"},
        {{300, 450, 100}, "R"},  // one event per swipe: turning back fires no second one
        {{199, 500}, ""},        // began left of the band
        {{600, 701}, "R"},       // the band's right edge counts
        {{601, 100}, ""},
        {{300, 410, 520}, "R"},
    };
    for (const Case& c : cases) {
        events.clear();
        Swipe(c.xs);
        EXPECT_EQ(events, c.events) << c.xs.front() << " .. " << c.xs.back();
    }
}

TEST_F(SwipeTest, ASecondFingerOrAShownBlockerStopsTheSwipe) {
    Input::TouchDown(0, {300, 300});
    StepFrames(1);
    Input::TouchDown(1, {900, 300});
    StepFrames(1);
    Input::TouchUp(1);
    StepFrames(1);
    Input::TouchMove(0, {500, 300});
    StepFrames(1);
    Input::TouchUp(0);
    StepFrames(1);
    EXPECT_EQ(events, "");

    host::Object* panel = host->CreateObject("Panel");
    swipe->eventBlockers.push_back(panel);
    Swipe({300, 500});
    EXPECT_EQ(events, "");
    panel->SetActive(false);
    Swipe({300, 500});
    EXPECT_EQ(events, "R");
}

}  // namespace
