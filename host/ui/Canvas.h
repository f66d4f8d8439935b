#pragma once
// The root of an interface. Its elements are the shown, enabled graphics below it that take
// hits; a hit at a screen point goes to the element drawn on top there: the canvas with the
// highest sort order first, and within a canvas the element that comes last in the hierarchy
// (children are drawn over their parent, later siblings over earlier ones). A scroll view shows
// what lies under it only inside its view, so a point outside the view hits none of it.
#include <optional>
#include <tuple>
#include <vector>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"

namespace host {

class Canvas : public Behaviour {
public:
    int sortOrder = 0;

    void OnEnabled() override;
    void OnDisabled() override;

    // The object of the topmost element at `screenPoint`, or nothing.
    static Object* Raycast(Vector2 screenPoint);
    static bool IsOverElement(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }

    // The part of the screen in which the scroll views around `object` let it show; nothing when
    // no shown scroll view encloses it.
    static std::optional<Rect> VisibleArea(const Object& object);

    // Canvases enabled now, in the order they were enabled.
    static std::vector<Canvas*> Enabled();

    static constexpr auto Fields() { return std::make_tuple(json::Field("sortOrder", &Canvas::sortOrder)); }
};

}  // namespace host
