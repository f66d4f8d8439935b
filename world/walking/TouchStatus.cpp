/*
 * Turns the phases of the touches it is fed into a held state and three positions, from which the
 * joystick offset and the look increment are worked out. A new press sets all three positions
 * alike, so neither output jumps when a finger lands elsewhere. The offset is measured from the
 * press and can be read repeatedly, while the look increment is measured from the previous read,
 * so a second reader in the same frame would get zero.
 */
#include "world/walking/TouchStatus.h"

#include <cmath>

#include "host/core/Screen.h"

TouchStatus::TouchStatus(host::RectTransform* control, host::RectTransform* center)
    : control(control), center(center) {}

float TouchStatus::CanvasScale() {
    const int width = host::Screen::Width();
    return width > 0 ? DEFAULT_SCREEN_WIDTH / static_cast<float>(width) : 1;
}

void TouchStatus::PlaceKnob(host::Vector2 offset) const {
    // The half sizes turn a centre into a corner position: with a base 200 wide, a knob 80 wide
    // and no offset, the knob sits at 60.
    center->anchoredPosition = control->sizeDelta / 2 + offset - center->sizeDelta / 2;
}

void TouchStatus::ProsessInput(const host::Touch& touch) {
    switch (touch.phase) {
        case host::TouchPhase::Began:
            touched = true;
            initialPosition = currentPosition = lastPosition = touch.position;
            if (HasWidgets()) {
                control->GetObject().SetActive(true);
                // The base's centre goes under the finger.
                control->anchoredPosition = touch.position * CanvasScale() - control->sizeDelta / 2;
                PlaceKnob(host::Vector2::Zero());
            }
            break;
        case host::TouchPhase::Moved:
            currentPosition = touch.position;
            if (HasWidgets()) {
                host::Vector2 offset = touch.position - initialPosition;
                const float limit = control->sizeDelta.x / 2;
                const float length = offset.Length();
                if (length > limit) offset = offset * (limit / length);
                PlaceKnob(offset * CanvasScale());
            }
            break;
        case host::TouchPhase::Stationary:
            break;
        case host::TouchPhase::Ended:
        case host::TouchPhase::Canceled:
            if (control) control->GetObject().SetActive(false);
            // The positions keep their last values; clearing this flag is what makes both
            // read-outs zero.
            touched = false;
            break;
    }
}

host::Vector2 TouchStatus::GetOffsetMovement() const {
    if (!touched) return host::Vector2::Zero();
    host::Vector2 v = currentPosition - initialPosition;
    // Each axis is cut by itself, so a drag of (50, 15) pixels gives (5, 0).
    if (std::abs(v.x) < DEAD_ZONE) v.x = 0;
    if (std::abs(v.y) < DEAD_ZONE) v.y = 0;
    return v * TOUCH_SENS_MOD;
}

host::Vector2 TouchStatus::GetDeltaMovement() {
    if (!touched) return host::Vector2::Zero();
    host::Vector2 delta = (currentPosition - lastPosition) * TOUCH_SENS_MOD;
    lastPosition = currentPosition;
    return delta;
}
