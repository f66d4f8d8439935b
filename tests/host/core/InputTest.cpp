// The frame's view of touches, the primary pointer and keys, fed between frames.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "host/core/Input.h"
#include "tests/support/HostFixture.h"

namespace {

using host::Input;
using host::Key;
using host::TouchPhase;

// Feeds touches, keys, mouse, text and scrolling into the static Input and reads them back after a
// step of the host. Fed events wait in order until the next frame; that frame's view then holds
// until the one after. A release that would share a frame with its own press waits one frame more,
// and later events of the same finger or key wait behind it. Cursor state is different: it changes
// at once and lasts until the host ends.
class InputTest : public testsupport::HostTest {
protected:
    // Input is static, so events or held keys from an earlier test would otherwise show up in this
    // one.
    InputTest() { Input::Reset(); }
    void Frame() { host->Step(1.0f / 60); }
};

TEST_F(InputTest, TouchGoesThroughItsPhasesOneFrameAtATime) {
    Input::TouchDown(3, {100, 50});
    EXPECT_EQ(Input::TouchCount(), 0) << "fed input waits for the next frame";
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::PointerPosition(), (host::Vector2{100, 50}));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_FALSE(Input::GetPointerDown());

    Input::TouchMove(3, {130, 10});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The change since the last frame: 130 - 100 = 30 across and 10 - 50 = -40 down the second
    // axis.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (host::Vector2{30, -40}));

    Input::TouchUp(3);
    Frame();
    // A lifted finger stays in the list for the one frame that reports Ended and is gone in the
    // next.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());

    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetPointerUp());
}

// Finger, key and mouse button are each pressed and released with no frame between. The first
// frame shows the press as held, the second the release, the third nothing, so code that looks
// once a frame misses neither.
TEST_F(InputTest, APressReleasedBeforeTheNextFrameIsStillSeenInTwoFrames) {
    Input::TouchDown(0, {10, 10});
    Input::TouchUp(0);
    Input::KeyDown(Key::Space);
    Input::KeyUp(Key::Space);
    Input::MouseDown();
    Input::MouseUp();

    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::GetMouseDown());

    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::GetMouseUp());

    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKeyUp(Key::Space));
}

TEST_F(InputTest, AnEventThatWaitsHoldsBackTheLaterOnesOfItsSourceOnly) {
    // Down, up and more of one finger and one key before a frame: each later event waits behind
    // the release that waits, while another finger goes on.
    Input::TouchDown(0, {10, 10});
    Input::TouchUp(0);
    Input::TouchDown(0, {60, 60});
    Input::TouchDown(1, {30, 30});
    Input::KeyDown(Key::Space);
    Input::KeyUp(Key::Space);
    Input::KeyDown(Key::Space);

    Frame();
    // Two touches, not three: finger 0's second press still waits behind its release, while finger
    // 1 has nothing ahead of it.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (host::Vector2{10, 10}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Still the place of the first press; the second one, at 60, 60, has not been taken in yet.
    EXPECT_EQ(Input::GetTouch(0).position, (host::Vector2{10, 10}));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));

    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // Finger 0 left the list and came back, so it now stands behind finger 1, which has been down
    // since the first frame.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, (host::Vector2{60, 60}));
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
}

TEST_F(InputTest, FingersKeepTheOrderTheyWentDownInAndTheFirstDrivesThePointer) {
    Input::TouchDown(7, {1, 1});
    Frame();
    Input::TouchDown(2, {5, 5});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // Finger 7 went down first and so comes before finger 2: the order is that of the presses, not
    // of the ids.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), (host::Vector2{1, 1}));

    // With the flag off the pointer follows the mouse, and finger 7, though still down, no longer
    // counts as a press.
    Input::simulatePointerWithTouches = false;
    Input::MouseMove({400, 300});
    Frame();
    EXPECT_EQ(Input::PointerPosition(), (host::Vector2{400, 300}));
    EXPECT_FALSE(Input::GetPointer());
    // The flag is static too, so it is put back for the tests that follow.
    Input::simulatePointerWithTouches = true;
}

// The pointer follows the finger that pressed it; a finger already down when that one lifts
// (the other thumb) never presses it, one that goes down later does.
TEST_F(InputTest, AFirstFingerLiftingWhileAnotherIsHeldPressesNothing) {
    Input::TouchDown(0, {100, 100});
    Input::TouchDown(1, {900, 500});
    Frame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::PointerPosition(), (host::Vector2{100, 100}));

    Input::TouchUp(0);
    Frame();
    EXPECT_TRUE(Input::GetPointerUp());
    // In the frame of the release the pointer stays where its own finger was and does not jump to
    // finger 1.
    EXPECT_EQ(Input::PointerPosition(), (host::Vector2{100, 100}));
    for (int i = 0; i < 3; ++i) {
        Input::TouchMove(1, {900.0f + i, 500});
        Frame();
        // Finger 1 is still tracked as a touch; it just has no hold on the pointer.
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_FALSE(Input::GetPointerDown()) << i;
        EXPECT_FALSE(Input::GetPointer()) << i;
        EXPECT_FALSE(Input::GetPointerUp()) << i;
    }

    Input::TouchDown(2, {300, 300});
    Frame();
    // Finger 2 takes the pointer although finger 1 has been down longer, because the pointer was
    // free when finger 2 went down.
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::PointerPosition(), (host::Vector2{300, 300}));
    Input::TouchUp(1);
    Frame();
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_FALSE(Input::GetPointerUp()) << "finger 1 never held the pointer";
    Input::TouchUp(2);
    Frame();
    EXPECT_TRUE(Input::GetPointerUp());
}

TEST_F(InputTest, AFingerGoingDownAsThePointersFingerLiftsTakesThePointerNext) {
    Input::TouchDown(0, {100, 100});
    Input::TouchDown(1, {900, 500});
    Frame();
    Input::TouchUp(0);
    Input::TouchDown(2, {300, 300});
    Frame();
    // One frame cannot report both the release and a new press of the pointer, so finger 2's press
    // shows up a frame later.
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    Frame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::PointerPosition(), (host::Vector2{300, 300}));
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    // Text typed between two frames is joined in the order it came, letters outside ASCII
    // included.
    Input::Type("Grüße");
    Input::Type("!");
    Frame();
    EXPECT_EQ(Input::TypedText(), "Grüße!");
    Frame();
    EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(InputTest, ScrollingBetweenFramesIsSummedIntoTheNextFrameOnly) {
    const char* axis = "Mouse ScrollWheel";
    Input::Scroll(0.5f);
    Input::Scroll(-2);
    // NaN or infinity added to the sum would swallow the good readings, so the result stays 0.5 -
    // 2 = -1.5.
    Input::Scroll(std::numeric_limits<float>::quiet_NaN());  // a bad reading is dropped
    Input::Scroll(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Input::GetAxis(axis), 0) << "fed input waits for the next frame";
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis(axis), -1.5f);
    Frame();
    EXPECT_EQ(Input::GetAxis(axis), 0);
    Input::Scroll(1);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis(axis), 1);
}

TEST_F(InputTest, TheJumpButtonIsTheSpaceKey) {
    EXPECT_EQ(Input::ButtonKey("Jump"), Key::Space);
    Input::KeyDown(Key::Space);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Jump"));
    Frame();
    EXPECT_FALSE(Input::GetButtonDown("Jump")) << "down for one frame only";
    EXPECT_TRUE(Input::GetButton("Jump"));
    Input::KeyUp(Key::Space);
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));
    Frame();
    EXPECT_FALSE(Input::GetButtonUp("Jump"));

    // Another key is not the button.
    Input::KeyDown(Key::J);
    Frame();
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
}

TEST_F(InputTest, ANameThatIsNotSetUpReadsNothingAndIsToldOnce) {
    // Space is held throughout, so if "jump" were taken for "Jump" the button would read as down.
    // Names are matched with their case.
    Input::KeyDown(Key::Space);
    Frame();
    // Nine readings of three names give three log lines: each name is reported the first time
    // only.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
        EXPECT_FALSE(Input::GetButtonDown("jump"));
        EXPECT_FALSE(Input::GetButton("Fire1"));
    }
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{"error: Input axis \"Mouse X\" is not set up",
                                                      "error: Input button \"jump\" is not set up",
                                                      "error: Input button \"Fire1\" is not set up"}));
}

TEST_F(InputTest, TheCursorIsAsTheAppSetsItUntilTheHostEnds) {
    EXPECT_EQ(host::Cursor::LockState(), host::CursorLockMode::None);
    EXPECT_TRUE(host::Cursor::Visible());
    host::Cursor::SetLockState(host::CursorLockMode::Locked);
    host::Cursor::SetVisible(false);
    EXPECT_EQ(host::Cursor::LockState(), host::CursorLockMode::Locked) << "at once, not a frame later";
    EXPECT_FALSE(host::Cursor::Visible());
    Frame();
    EXPECT_EQ(host::Cursor::LockState(), host::CursorLockMode::Locked);

    // The old host has to be gone before the new one is made; assigning alone would build the new
    // one while the old one still lives.
    host.reset();
    host = std::make_unique<host::Host>(Settings());
    EXPECT_EQ(host::Cursor::LockState(), host::CursorLockMode::None);
    EXPECT_TRUE(host::Cursor::Visible());
}

}  // namespace
