#pragma once
// Toggles that share a group: switching one on switches the others off.
#include <vector>

#include "host/Object.h"

namespace host {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    // Whether a click on the toggle that is on may switch it off, leaving none on.
    bool allowSwitchOff = false;

    // The shown, enabled toggles of the group, in hierarchy order.
    std::vector<Toggle*> Toggles() const;
    bool AnyTogglesOn() const;
};

}  // namespace host
