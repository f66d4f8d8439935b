#include "host/ui/ScrollView.h"

#include <algorithm>

#include "host/scene/ComponentRegistry.h"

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

Vector2 ScrollView::Clamped(Vector2 position) const {
    RectTransform* view = ViewRect();
    RectTransform* moved = content.Get();
    if (!view || !moved) return position;
    auto clamp = [](float at, float viewSize, float contentSize) {
        return std::clamp(at, std::min(0.0f, viewSize - contentSize), 0.0f);
    };
    return {clamp(position.x, view->sizeDelta.x, moved->sizeDelta.x),
            clamp(position.y, view->sizeDelta.y, moved->sizeDelta.y)};
}

HOST_COMPONENT(ScrollView);

}  // namespace host
