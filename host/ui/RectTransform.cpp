/*
 * Finds an element's place on the screen by climbing through the enclosing rectangles to the
 * topmost one, then combining corners and scales on the way back down.
 */
#include "host/ui/RectTransform.h"

#include "host/scene/ComponentRegistry.h"

namespace host {

RectTransform* RectTransform::ParentRect() const {
    for (Object* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* rect = o->GetComponent<RectTransform>()) return rect;
    return nullptr;
}

RectTransform::Placement RectTransform::PlaceUnder(const Placement* above) const {
    const Vector3 own = GetObject().GetTransform().localScale;
    Vector2 aboveScale = above ? above->scale : Vector2::One();
    // The offset grows with the scale above, not the element's own: under corner (10, 10) and
    // scale 2, an anchoredPosition of (5, 0) lands at (20, 10).
    Vector2 corner =
        above ? above->corner + Vector2::Scale(above->scale, anchoredPosition) : anchoredPosition;
    return {corner, Vector2::Scale(aboveScale, {own.x, own.y})};
}

RectTransform::Placement RectTransform::Place() const {
    RectTransform* parent = ParentRect();
    if (!parent) return PlaceUnder(nullptr);
    Placement above = parent->Place();
    return PlaceUnder(&above);
}

Vector2 RectTransform::ScreenScale() const {
    return Place().scale;
}

Rect RectTransform::ScreenRect() const {
    return RectAt(Place());
}

HOST_COMPONENT(RectTransform);

}  // namespace host
