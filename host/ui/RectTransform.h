#pragma once
// The rectangle of an interface element, in its parent element's space.
// Screen space: pixels, origin at the lower-left corner of the screen, y up. An element's
// rectangle has its lower-left corner at `anchoredPosition` from its parent rectangle's
// lower-left corner and the size `sizeDelta`; the objects' scales (x and y) scale everything
// below them, so an interface root scaled by 2 shows its elements twice as large.
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"

namespace host {

class RectTransform : public Component {
public:
    Vector2 anchoredPosition;
    Vector2 sizeDelta;

    // Where the element lies on the screen.
    Rect ScreenRect() const;
    // How many screen pixels one unit of this element's own space takes, per axis.
    Vector2 ScreenScale() const;
    // The nearest rectangle above this one, or nothing at the top of the interface.
    RectTransform* ParentRect() const;

    // Where an element's own space lies on the screen: its lower-left corner and ScreenScale().
    struct Placement {
        Vector2 corner;
        Vector2 scale;
    };
    Placement Place() const;
    // The same, given the placement of the nearest rectangle above (nothing at the top), for
    // walks down the interface that place each element once.
    Placement PlaceUnder(const Placement* above) const;
    Rect RectAt(const Placement& placed) const {
        Vector2 size = Vector2::Scale(placed.scale, sizeDelta);
        return {placed.corner.x, placed.corner.y, size.x, size.y};
    }

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("anchoredPosition", &RectTransform::anchoredPosition),
                               json::Field("sizeDelta", &RectTransform::sizeDelta));
    }
};

}  // namespace host
