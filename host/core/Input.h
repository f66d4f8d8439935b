#pragma once
// The visitor's input as the frame sees it: touches, the primary pointer, keys, named buttons,
// the scroll axis and typed text; and the cursor, which the app locks and hides.
//
// Two sides. The device side (TouchDown, MouseMove, KeyDown, Type...) is what the visitor does
// between two frames; the player and the test helpers call it. Each change takes effect in the
// input phase of the next frame step, which then answers the frame side (GetTouch, GetPointer,
// GetKeyDown...) for the whole frame, and hands the pointers to the interface (PointerDispatch).
// A press and its release given between the same two frames are seen in two frames in a row,
// so no press is ever lost. Scrolling fed between two frames is summed into the next frame's
// axis and read as 0 again in the frame after.
//
// Named axes and buttons:
//   "Mouse ScrollWheel"  the wheel turned this frame, in notches (positive away from the visitor)
//   "Jump"               the Space key
// Asking for another name reads 0 or false and logs an error, once per name.
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Math.h"

namespace host {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin lower left
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// clang-format off
enum class Key {
    None, Backspace, Tab, Return, Escape, Space, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
};
// clang-format on

class Input {
public:
    // ---- This frame ----
    // Touches in the order their fingers went down; a lifted finger shows once as Ended.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static const Touch& GetTouch(int index) { return Touches().at(static_cast<size_t>(index)); }

    // The primary pointer: the mouse's primary button, or, while touches drive it, the finger
    // that went down first while no finger held it. It comes up when that finger lifts and is
    // pressed again only by a finger that goes down after that.
    static bool GetPointer();      // held
    static bool GetPointerDown();  // went down this frame
    static bool GetPointerUp();    // came up this frame
    static Vector2 PointerPosition();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // Text typed this frame (UTF-8), for the focused input field.
    static const std::string& TypedText();

    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);      // held
    static bool GetButtonDown(std::string_view name);  // went down this frame
    static bool GetButtonUp(std::string_view name);    // came up this frame
    // The key behind a named button, or Key::None for a name that is not set up.
    static Key ButtonKey(std::string_view name);

    // A touch stands for the primary pointer, as on a phone.
    static inline bool simulatePointerWithTouches = true;

    // ---- Device side: takes effect in the next frame ----
    static void TouchDown(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchUp(int fingerId);
    static void TouchCancel(int fingerId);
    static void MouseMove(Vector2 position);
    static void MouseDown();
    static void MouseUp();
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Type(std::string_view text);
    // Turns the wheel by `notches`; a value that is not finite is dropped.
    static void Scroll(float notches);

    // The mouse alone, this frame. It counts as a pointer of the interface once it was used.
    static Vector2 MousePosition();
    static bool GetMouse();
    static bool GetMouseDown();
    static bool GetMouseUp();
    static bool MouseUsed();

    // Runs the input phase: the frame side takes the device's changes, then the interface hears
    // the pointers. The host calls it once a frame once anything was fed.
    static void BeginFrame();
    // Hooks the input phase into the current host now rather than at the first input fed, so an
    // input hook added after this call reads the frame's input and not the last frame's.
    static void HookIn();
    // Nothing held, nothing queued, the cursor free and shown, as at start.
    static void Reset();
};

enum class CursorLockMode { None, Locked };

// The mouse cursor as the app sets it: locked to the app (for mouse look) or free, and shown or
// hidden. The app's own setting, so it holds at once; a new host starts free and shown.
class Cursor {
public:
    static CursorLockMode LockState();
    static void SetLockState(CursorLockMode mode);
    static bool Visible();
    static void SetVisible(bool visible);
};

}  // namespace host
