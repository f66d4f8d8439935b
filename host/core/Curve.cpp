/*
 * Sorts the keys once on construction, so that Evaluate() can find the segment around a time by
 * binary search and blend its two keys.
 */
#include "host/core/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

Curve::Curve(std::vector<Keyframe> k) : keys(std::move(k)) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (!(time > keys.front().time)) return keys.front().value;  // also a time that is NaN
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    if (next == keys.end()) return keys.back().value;
    // Here a.time <= time < b.time, so span is above zero even when keys share a time.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    float s = (time - a.time) / span;
    float leaving = a.outTangent * span, arriving = b.inTangent * span;
    if (!std::isfinite(leaving) || !std::isfinite(arriving)) return a.value;
    float s2 = s * s, s3 = s2 * s;
    // With values 0 and 10, flat tangents and s = 0.5, both values weigh 0.5 and the result is 5.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * leaving + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * arriving;
}

}  // namespace host
