#pragma once
// A slider widget: a value between a minimum and a maximum.
#include <functional>
#include <tuple>
#include <vector>

#include "host/ComponentRegistry.h"
#include "host/Json.h"
#include "host/Object.h"

namespace host {

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;

    float Value() const { return value; }
    // Clamped to [minValue, maxValue]; listeners hear of real changes only.
    void SetValue(float v);
    // Normalised position 0..1.
    float NormalizedValue() const;

    std::vector<std::function<void(float)>> onValueChanged;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("minValue", &Slider::minValue),
                               json::Field("maxValue", &Slider::maxValue),
                               json::Field("value", &Slider::value));
    }
    static constexpr auto Operations() { return std::make_tuple(Operation("SetValue", &Slider::SetValue)); }

private:
    float value = 0;
};

}  // namespace host
