#pragma once
// A slider widget: a value between a minimum and a maximum, set from code or by pressing and
// dragging along it (left end minimum, right end maximum, over its rectangle).
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"
#include "host/ui/PointerEvents.h"

namespace host {

class Slider : public Behaviour, public PointerDownHandler, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;

    float Value() const { return value; }
    // Clamped to [minValue, maxValue]; the change event is raised for real changes only.
    void SetValue(float v);
    // For setting up (scenes): clamped, no listener hears of it.
    void SetValueWithoutNotify(float v);
    // Normalised position 0..1.
    float NormalizedValue() const;

    SceneEvent<float> onValueChanged;

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    static constexpr auto Fields() {
        return std::make_tuple(
            json::Field("minValue", &Slider::minValue), json::Field("maxValue", &Slider::maxValue),
            json::Field("value", &Slider::value), json::Field("interactable", &Slider::interactable),
            json::Field("onValueChanged", &Slider::onValueChanged));
    }
    static constexpr auto Operations() { return std::make_tuple(Operation("SetValue", &Slider::SetValue)); }

private:
    float Clamp(float v) const;
    void SetFromPointer(const PointerEvent& event);
    float value = 0;
};

}  // namespace host
