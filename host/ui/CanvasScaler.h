#pragma once
// Scales an interface root with the screen. Its elements are laid out for a reference screen of
// `referenceWidth` x `referenceHeight` pixels; the root takes the largest scale at which that
// reference still fits on the screen, the same on every axis, so the whole layout stays on the
// screen at any size and shape. A screen position p thus lies at p / ScaleFactor() in the root's
// own units.
//
// Whenever enabled it sets its object's scale and makes
// the object's rectangle cover the screen (in the root's units: the screen's size divided by the
// scale); an object without a rectangle is given one, since only rectangles pass a scale on to
// the elements below.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"

namespace host {

class CanvasScaler : public Behaviour {
public:
    static constexpr float REFERENCE_WIDTH = 1920;
    static constexpr float REFERENCE_HEIGHT = 1080;

    float referenceWidth = REFERENCE_WIDTH;
    float referenceHeight = REFERENCE_HEIGHT;

    void OnEnabled() override { Apply(); }
    // The smaller of screen width / referenceWidth and screen height / referenceHeight; a
    // reference side that is not above 0 leaves the other side to decide, and 1 when neither can.
    float ScaleFactor() const;
    void Apply();

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("referenceWidth", &CanvasScaler::referenceWidth),
                               json::Field("referenceHeight", &CanvasScaler::referenceHeight));
    }
};

}  // namespace host
