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
    shift = {scale.x != 0 ? shift.x / scale.x : 0, scale.y != 0 ? shift.y / scale.y : 0};
    Vector2 target = contentStart + shift;
    if (!horizontal) target.x = moved->anchoredPosition.x;
    if (!vertical) target.y = moved->anchoredPosition.y;
    moved->anchoredPosition = Clamped(target);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    dragging = false;
}

void ScrollView::OnEveryFrame() {
    const float notches = Input::GetAxis("Mouse ScrollWheel");
    RectTransform* moved = content.Get();
    if (notches == 0 || !moved || dragging || !Input::MouseUsed()) return;
    // The wheel turns the innermost view under the pointer.
    Object* hit = Canvas::Raycast(Input::MousePosition());
    ScrollView* taker = nullptr;
    for (Object* o = hit; o && !taker; o = o->Parent())
        if (auto* view = o->GetComponent<ScrollView>(); view && view->IsActiveAndEnabled()) taker = view;
    if (taker != this) return;
    // Away from the visitor goes back towards the start: the top of a list, the left of a row.
    Vector2 target = moved->anchoredPosition;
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
    // A content that fits in the view along an axis does not move along it.
    auto clamp = [](float at, float now, float viewSize, float contentSize) {
        if (contentSize <= viewSize) return now;
        return std::clamp(at, viewSize - contentSize, 0.0f);
    };
    return {clamp(position.x, moved->anchoredPosition.x, view->sizeDelta.x, moved->sizeDelta.x),
            clamp(position.y, moved->anchoredPosition.y, view->sizeDelta.y, moved->sizeDelta.y)};
}

HOST_COMPONENT(ScrollView);

}  // namespace host
