/*
 * Follows a single finger from its press inside the band until it has moved far enough sideways,
 * then fires the event for that direction. Firing uses up the press, so one long drag cannot fire
 * twice.
 */
#include "world/walking/SwipeEvent.h"

#include <algorithm>

#include "host/core/Input.h"
#include "host/core/Screen.h"

// On a 1280-pixel-wide screen a swapLength of 200 becomes 100 pixels.
float SwipeEvent::Scaled(float value) {
    return value * static_cast<float>(host::Screen::Width()) / REFERENCE_WIDTH;
}

void SwipeEvent::OnEveryFrame() {
    const auto& touches = host::Input::Touches();
    if (touches.size() == 1 && touches[0].phase == host::TouchPhase::Began) {
        const float x = touches[0].position.x;
        if (x >= Scaled(swapStartPosition) && x <= Scaled(swapEndPosition)) {
            touchStart = x;
            pressed = true;
        }
    }
    if (touches.size() != 1 || touches[0].phase == host::TouchPhase::Ended) {
        pressed = false;
        return;
    }
    if (!pressed) return;
    const float travel = touches[0].position.x - std::max(touchStart, Scaled(swapStartPosition));
    if (travel > Scaled(swapLength)) {
        pressed = false;
        Fire(rightSwapEvent);
    } else if (travel < -Scaled(swapLength)) {
        pressed = false;
        Fire(leftSwapEvent);
    }
}

void SwipeEvent::Fire(host::SceneEvent<>& event) const {
    // A blocked swipe is dropped, not postponed, since pressed is already cleared by now.
    for (const host::Ref<host::Object>& blocker : eventBlockers)
        if (blocker && blocker->ActiveInHierarchy()) return;
    event.Invoke();
}

HOST_COMPONENT(SwipeEvent);
