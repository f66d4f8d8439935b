/*
 * Slides the content towards targetPosition a little each frame while movementNeeded is set. The
 * target comes from the end of a drag or from a requested index, and StartMovement arms the slide
 * in both cases. On arrival the slide stops and the callback gets the index of the slot.
 */
#include "ui/strip/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>

#include "host/core/Host.h"

namespace {

// Rounded to the nearest whole number, halves to the even one.
int RoundEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void ScrollRectSnap::OnCreated() {
    // Kept because speed grows during a movement and StartMovement has to put it back.
    startSpeed = speed;
    scrollRect = GetObject().GetComponent<ScrollRectEx>();
    if (scrollRect) contentRectTransform = scrollRect->content;
}

float ScrollRectSnap::ViewWidth() const {
    auto* own = GetObject().GetComponent<host::RectTransform>();
    return own ? own->sizeDelta.x : 0;
}

int ScrollRectSnap::VisibleCapasity() const {
    if (step == 0) return 0;
    return RoundEven(ViewWidth() / step);
}

int ScrollRectSnap::VisibleLeft() const {
    if (step == 0) return 0;
    float at = 0;
    // During a slide the target counts, not the passing position, so quick repeated steps build on
    // where the row will rest: a target of -600 with step 300 gives 2.
    if (movementNeeded)
        at = -targetPosition / step;
    else if (contentRectTransform)
        at = contentRectTransform->anchoredPosition.x / step;
    return std::abs(RoundEven(at));
}

void ScrollRectSnap::ScrollToIndex(int targetIndex) {
    if (targetIndex == -1) return;
    targetPosition = -step * static_cast<float>(targetIndex);
    StartMovement();
}

void ScrollRectSnap::SetTargetByIndex(int targetIndex, float) {
    if (targetIndex == -1) return;
    const float x = -step * static_cast<float>(targetIndex);
    if (contentRectTransform) contentRectTransform->anchoredPosition = {x, 0};
    StartMovement();
    // The content is already in place, so the first frame only clears this flag; the next one ends
    // the movement and reports the slot.
    turboScroll = true;
    targetPosition = x;
}

void ScrollRectSnap::StartMovement() {
    movementNeeded = true;
    // Each movement starts at the first speed, so the smoothing never collapses into a jump.
    speed = startSpeed;
}

void ScrollRectSnap::OnBeginDrag(host::PointerEvent&) {
    if (contentRectTransform) targetPosition = contentRectTransform->anchoredPosition.x;
}

void ScrollRectSnap::OnEndDrag(host::PointerEvent&) {
    CalculateTergetPosition();
}

void ScrollRectSnap::CalculateTergetPosition() {
    StartMovement();
    if (!contentRectTransform || step == 0) return;
    // With step 300 and offset 150, content released at -400 gives -550 / 300 = -1.83, so n is -2
    // and the target -600; without the offset it would go back to -300.
    const int n = RoundEven((contentRectTransform->anchoredPosition.x - slideOffset) / step);
    // Within the row: never right of 0, and never so far left that the row's end leaves the view.
    const float lower = std::min(0.0f, ViewWidth() - contentRectTransform->sizeDelta.x);
    targetPosition = std::clamp(static_cast<float>(n) * step, lower, 0.0f);
}

void ScrollRectSnap::OnEveryFrame() {
    if (movementNeeded) PerformMovementToATargetPosition();
}

void ScrollRectSnap::PerformMovementToATargetPosition() {
    if (!contentRectTransform) return;
    const float dt = GetObject().GetHost().DeltaTime();
    host::Vector2& at = contentRectTransform->anchoredPosition;
    // Capped at 1 so that a long frame lands on the target instead of overshooting: speed 5 with
    // 0.02 s covers a tenth of the remaining way, with 0.3 s all of it.
    const float factor = std::min(1.0f, speed * dt);
    at.x += (targetPosition - at.x) * factor;
    speed += dt;
    if (std::fabs(at.x - targetPosition) < 0.05f) {
        if (!turboScroll) {
            // Cleared before the callback, so a movement the callback starts is not cancelled.
            movementNeeded = false;
            if (actionOnSnap && step != 0) actionOnSnap(std::abs(RoundEven(at.x / step)));
        }
        turboScroll = false;
    }
}

HOST_COMPONENT(ScrollRectSnap);
