#pragma once
// A slider widget: a value between a minimum and a maximum.
#include <functional>
#include <vector>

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

private:
    float value = 0;
};

}  // namespace host
