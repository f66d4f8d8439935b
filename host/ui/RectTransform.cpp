#include "host/ui/RectTransform.h"

#include "host/scene/ComponentRegistry.h"

namespace host {

RectTransform* RectTransform::ParentRect() const {
    for (Object* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* rect = o->GetComponent<RectTransform>()) return rect;
    return nullptr;
}

Vector2 RectTransform::ScreenScale() const {
    const Vector3 own = GetObject().GetTransform().localScale;
    RectTransform* parent = ParentRect();
    Vector2 above = parent ? parent->ScreenScale() : Vector2::One();
    return Vector2::Scale(above, {own.x, own.y});
}

Rect RectTransform::ScreenRect() const {
    RectTransform* parent = ParentRect();
    Vector2 origin = anchoredPosition;
    if (parent) origin = parent->ScreenRect().Min() + Vector2::Scale(parent->ScreenScale(), anchoredPosition);
    Vector2 size = Vector2::Scale(ScreenScale(), sizeDelta);
    return {origin.x, origin.y, size.x, size.y};
}

HOST_COMPONENT(RectTransform);

}  // namespace host
