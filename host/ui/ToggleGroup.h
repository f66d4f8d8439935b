#pragma once
// Toggles that share a group: switching one on switches the others off.
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/formats/Json.h"

namespace host {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    // Whether a click on the toggle that is on may switch it off, leaving none on.
    bool allowSwitchOff = false;

    // The shown, enabled toggles of the group, in hierarchy order.
    std::vector<Toggle*> Toggles() const;
    bool AnyTogglesOn() const;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("allowSwitchOff", &ToggleGroup::allowSwitchOff));
    }
};

}  // namespace host
