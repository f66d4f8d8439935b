#pragma once
// A layout group: lays its shown child rectangles out one after another in child order, down
// from its top edge (vertical) or right from its left edge (horizontal), each `spacing` apart and
// `padding` in from its edges. With a layout fitter on the same object (on or off) that fits
// along the group's axis, the group's own size along that axis becomes what its children need,
// its top edge (vertical) or left edge (horizontal) staying where it is. It lays out when
// switched on, at each frame's end (after end-of-frame tasks added their rows) and whenever that
// fitter fits, so rows added to a list sit one below the other before the next frame's input.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

class LayoutGroup : public Behaviour {
public:
    bool vertical = true;
    float spacing = 0;
    float padding = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    void Arrange();

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("vertical", &LayoutGroup::vertical),
                               json::Field("spacing", &LayoutGroup::spacing),
                               json::Field("padding", &LayoutGroup::padding));
    }
    static constexpr auto Operations() {
        return std::make_tuple(Operation("Arrange", &LayoutGroup::Arrange));
    }
};

}  // namespace host
