#pragma once
// A vertical layout: stacks its shown child rectangles from its top edge down, in sibling order,
// `spacing` apart, and sizes its own height to them keeping its top edge where it is, so a list
// grows downwards inside a scroll view. It lays out every frame: rows that code adds or hides are
// in place before the frame ends.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

class VerticalLayout : public Behaviour {
public:
    float spacing = 0;

    void OnEnabled() override { Layout(); }
    void OnEveryFrame() override { Layout(); }
    void Layout();

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("spacing", &VerticalLayout::spacing));
    }
    static constexpr auto Operations() {
        return std::make_tuple(Operation("Layout", &VerticalLayout::Layout));
    }
};

}  // namespace host
