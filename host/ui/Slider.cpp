/*
 * Keeps a value between two bounds and maps the pointer's x onto them. Press and drag share
 * SetFromPointer, which ends in SetValue, so listeners hear of pointer input as they do of code.
 */
#include "host/ui/Slider.h"

#include <algorithm>

#include "host/ui/RectTransform.h"

namespace host {

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order, so they are sorted in case minValue is the larger.
    return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::SetValue(float v) {
    float clamped = Clamp(v);
    if (clamped == value) return;
    value = clamped;
    onValueChanged.InvokeFor(*this, value);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamp(v);
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue);
}

void Slider::SetFromPointer(const PointerEvent& event) {
    if (!interactable || !IsActiveAndEnabled()) return;
    auto* rect = GetObject().GetComponent<RectTransform>();
    if (!rect) return;
    Rect area = rect->ScreenRect();
    if (area.width <= 0) return;
    // With a left edge at 100 and a width of 200, x 150 gives 0.25.
    float t = std::clamp((event.position.x - area.x) / area.width, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(PointerEvent& event) {
    SetFromPointer(event);
}

void Slider::OnDrag(PointerEvent& event) {
    SetFromPointer(event);
}

HOST_COMPONENT(Slider);

}  // namespace host
