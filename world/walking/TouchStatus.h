#pragma once
// One half of the screen's touch pads: the finger that drives it and, when given, the joystick
// widgets that show under that finger (a base and a knob inside it, on a canvas scaled to a
// 1920-pixel-wide screen). The status reads positions in screen pixels; movement and look come out
// scaled by TOUCH_SENS_MOD. Without widgets it still tracks the finger.
#include "host/core/Input.h"
#include "host/core/Math.h"
#include "host/core/Ref.h"
#include "host/ui/RectTransform.h"

class TouchStatus {
public:
    static constexpr float DEFAULT_SCREEN_WIDTH = 1920;
    static constexpr float TOUCH_SENS_MOD = 0.1f;
    // Below this many pixels per axis a joystick drag counts as no drag on that axis.
    static constexpr float DEAD_ZONE = 20;

    TouchStatus(host::RectTransform* control, host::RectTransform* center);

    // Feeds one touch of this frame.
    void ProsessInput(const host::Touch& touch);
    // Joystick output: the drag since the finger came down, without the base's limit.
    host::Vector2 GetOffsetMovement() const;
    // Look increment since the previous read-out; reading it consumes it.
    host::Vector2 GetDeltaMovement();
    bool IsActive() const { return touched; }

    bool touched = false;
    host::Vector2 initialPosition;
    host::Vector2 lastPosition;
    host::Vector2 currentPosition;
    host::Ref<host::RectTransform> control;
    host::Ref<host::RectTransform> center;

private:
    bool HasWidgets() const { return control && center; }
    // Screen pixels to canvas units.
    static float CanvasScale();
    // The knob at `offset` (canvas units) from the base's centre.
    void PlaceKnob(host::Vector2 offset) const;
};
