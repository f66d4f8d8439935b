#pragma once
// An animator reduced to what code sets and reads: named float parameters and a playback speed.
// Nothing is animated. A parameter exists when the scene declares it; setting one that does not
// exist is warned of (once per animator) and changes nothing, reading one gives 0.
//
// Damping: SetFloat(name, target, dampTime, deltaTime) moves the value toward the target as a
// first-order lag with time constant dampTime,
//   value' = target + (value - target) * exp(-deltaTime / dampTime)
// so after dampTime seconds of steady calls about 63 % of the way is gone; a dampTime of 0 or less
// sets the target at once. The same calls give the same values.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

struct AnimatorParameter {
    std::string name;
    float value = 0;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("name", &AnimatorParameter::name),
                               json::Field("value", &AnimatorParameter::value));
    }
};

class Animator : public Behaviour {
public:
    std::vector<AnimatorParameter> parameters;
    float speed = 1;

    void SetFloat(std::string_view name, float value);
    void SetFloat(std::string_view name, float target, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("parameters", &Animator::parameters),
                               json::Field("speed", &Animator::speed));
    }

private:
    AnimatorParameter* Find(std::string_view name);
    bool missingWarned = false;
};

}  // namespace host
