#pragma once
// The dip of the camera on landing: its offset goes down to `amount` and back over `duration`.
#include <tuple>

#include "host/core/Task.h"
#include "host/formats/Json.h"

class LandingBob {
public:
    float duration = 0.2f;  // seconds, down and up again
    float amount = 0.1f;    // units

    // How far the camera is lowered now.
    float Offset() const { return offset; }
    // One dip, run as a frame task of its owner.
    host::Task Cycle();

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("duration", &LandingBob::duration),
                               host::json::Field("amount", &LandingBob::amount));
    }

private:
    float offset = 0;
};
