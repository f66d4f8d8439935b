#pragma once
// The camera's sway while walking: two cycles through one curve, sideways and (faster) up and
// down, advanced by the distance walked over the base interval.
#include <tuple>

#include "host/core/Curve.h"
#include "host/core/Math.h"
#include "host/formats/Json.h"

class HeadBob {
public:
    float horizontalRange = 0.05f;
    float verticalRange = 0.05f;
    host::Curve curve;  // one cycle of the sway, from -1 to 1
    float verticalToHorizontalRatio = 2;

    // The camera's local position at rest and the distance of one cycle.
    void Setup(host::Vector3 restPosition, float baseInterval);
    // The camera's local position for this step at that speed, then moves the cycles on.
    host::Vector3 Step(float speed, float dt);

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("horizontalRange", &HeadBob::horizontalRange),
                               Field("verticalRange", &HeadBob::verticalRange),
                               Field("curve", &HeadBob::curve),
                               Field("verticalToHorizontalRatio", &HeadBob::verticalToHorizontalRatio));
    }

private:
    // Moves a cycle position on and keeps it within the curve.
    float Advance(float position, float amount) const;

    host::Vector3 rest;
    float interval = 1;
    float cycleX = 0, cycleY = 0;
};
