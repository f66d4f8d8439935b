/*
 * Moves the content rectangle by drag or by wheel, passing each new position through Clamped.
 * OnBeginDrag records where the pointer and the content started, and OnDrag measures from those
 * two points instead of adding up deltas. Until OnEndDrag clears the dragging flag, settling and
 * the wheel leave the content alone.
 */
#include "host/ui/ScrollView.h"

#include <algorithm>

#include "host/core/Input.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Canvas.h"

namespace host {

RectTransform* ScrollView::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetObject().GetComponent<RectTransform>();
}

void ScrollView::OnInitializePotentialDrag(PointerEvent&) {}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!IsActiveAndEnabled() || !content) return;
    dragging = true;
    // Counting from the press means the first move also covers the distance travelled before the
    // drag began.
    pointerStart = event.pressPosition;
    contentStart = content->anchoredPosition;
}

void ScrollView::OnDrag(PointerEvent& event) {
    RectTransform* moved = content.Get();
    if (!dragging || !moved) return;
    // Pointer pixels become units of the content's parent.
    RectTransform* parent = moved->ParentRect();
    Vector2 scale = parent ? parent->ScreenScale() : Vector2::One();
    Vector2 shift = event.position - pointerStart;
    // At a parent scale of 2, a pointer move of 30 pixels shifts the content 15 units. An axis
    // scaled to zero gets no shift, which avoids dividing by zero.
    shift = {scale.x != 0 ? shift.x / scale.x : 0, scale.y != 0 ? shift.y / scale.y : 0};
    Vector2 target = contentStart + shift;
    if (!horizontal) target.x = moved->anchoredPosition.x;
    if (!vertical) target.y = moved->anchoredPosition.y;
    moved->anchoredPosition = Clamped(target);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    dragging = false;
}

void ScrollView::OnEnabled() {
    RectTransform* moved = content.Get();
    RectTransform* view = ViewRect();
    if (!moved || !view) return;
    moved->anchoredPosition = Clamped({0, view->sizeDelta.y - moved->sizeDelta.y});
}

void ScrollView::Settle() {
    if (RectTransform* moved = content.Get(); moved && !dragging)
        moved->anchoredPosition = Clamped(moved->anchoredPosition);
}

void ScrollView::OnEveryFrame() {
    Settle();
    const float notches = Input::GetAxis("Mouse ScrollWheel");
    RectTransform* moved = content.Get();
    if (notches == 0 || !moved || dragging || !Input::MouseUsed()) return;
    // The wheel turns the innermost view under the pointer.
    Object* hit = Canvas::Raycast(Input::MousePosition());
    ScrollView* taker = nullptr;
    // With nested views each one runs this search in its own frame call, and only the one that
    // finds itself goes on, so a notch is not applied twice. Disabled views are passed over.
    for (Object* o = hit; o && !taker; o = o->Parent())
        if (auto* view = o->GetComponent<ScrollView>(); view && view->IsActiveAndEnabled()) taker = view;
    if (taker != this) return;
    // Away from the visitor goes back towards the start: the top of a list, the left of a row.
    Vector2 target = moved->anchoredPosition;
    // A view that scrolls both ways takes the wheel vertically only.
    if (vertical)
        target.y -= notches * wheelStep;
    else if (horizontal)
        target.x += notches * wheelStep;
    moved->anchoredPosition = Clamped(target);
}

Vector2 ScrollView::Clamped(Vector2 position) const {
    RectTransform* view = ViewRect();
    RectTransform* moved = content.Get();
    if (!view || !moved) return position;
    // A list's start is its top, a row's its left; a content that fits sits there.
    const Vector2 spare = view->sizeDelta - moved->sizeDelta;
    // A view 300 high over content 500 high has a spare of -200, so y runs from -200 (top showing)
    // to 0 (bottom showing). Content 100 high has a spare of 200 and is held at y 200, its top
    // level with the view's.
    return {spare.x >= 0 ? 0 : std::clamp(position.x, spare.x, 0.0f),
            spare.y >= 0 ? spare.y : std::clamp(position.y, spare.y, 0.0f)};
}

HOST_COMPONENT(ScrollView);

}  // namespace host
