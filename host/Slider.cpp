/*
 * Keeps the value between its bounds and reports changes.
 */
#include "host/Slider.h"

#include <algorithm>

namespace host {

void Slider::SetValue(float v) {
    // Sorting the bounds keeps std::clamp defined when minValue exceeds maxValue.
    float clamped = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (clamped == value) return;
    value = clamped;
    auto listeners = onValueChanged;
    for (auto& l : listeners) l(value);
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero.
    return maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue);
}

HOST_COMPONENT(Slider);

}  // namespace host
