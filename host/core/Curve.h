#pragma once
// Keyframed curves: a value over time through keys, smooth between them (cubic Hermite with
// each key's tangents, in value per unit of time), held at the first and last key's value
// outside them. Scene data gives one as {"keys": [{"time": 0, "value": 0, "inTangent": 0,
// "outTangent": 0}, ...]} (host/scene/SceneFields.h).
#include <vector>

namespace host {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it
    constexpr bool operator==(const Keyframe&) const = default;
};

class Curve {
public:
    Curve() = default;
    // The keys in time order (keys of equal time keep their order).
    explicit Curve(std::vector<Keyframe> keys);

    // 0 for a curve without keys. A segment whose tangent is not finite holds its first key's value.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys; }
    // The last key's time; 0 without keys.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> keys;
};

}  // namespace host
