#pragma once
// Scales an interface root with the screen. Its elements are laid out for a screen
// `referenceWidth` pixels wide; the root takes the scale screen width / `referenceWidth` on every
// axis, so each element keeps its place and its share of the screen's width at any screen size.
// A screen position p thus lies at p / ScaleFactor() in the root's own units.
//
// Whenever enabled it sets its object's scale and makes the object's rectangle cover the screen
// (in the root's units: the screen's size divided by the scale); an object without a rectangle
// is given one, since only rectangles pass a scale on to the elements below.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"

namespace host {

class CanvasScaler : public Behaviour {
public:
    static constexpr float REFERENCE_WIDTH = 1920;

    float referenceWidth = REFERENCE_WIDTH;

    void OnEnabled() override { Apply(); }
    // Screen width / referenceWidth; 1 while either is not above 0.
    float ScaleFactor() const;
    void Apply();

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("referenceWidth", &CanvasScaler::referenceWidth));
    }
};

}  // namespace host
