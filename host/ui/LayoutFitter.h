#pragma once
// A layout size fitter: sizes its own rectangle to what its shown child rectangles need, from
// its lower-left corner to their far edges. It fits when it is switched on (a list switches it
// off and on to force a fresh layout) and whenever Fit is called. Along the axis of a layout group
// on the same object, the group lays the children out and sizes the rectangle instead.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

class LayoutFitter : public Behaviour {
public:
    bool horizontalFit = false;
    bool verticalFit = true;

    void OnEnabled() override { Fit(); }
    void Fit();

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("horizontalFit", &LayoutFitter::horizontalFit),
                               json::Field("verticalFit", &LayoutFitter::verticalFit));
    }
    static constexpr auto Operations() { return std::make_tuple(Operation("Fit", &LayoutFitter::Fit)); }
};

}  // namespace host
