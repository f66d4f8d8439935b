#pragma once
// Switches a group of toggles together (an "all" or "none" control); each toggle that changes
// raises its own change event, so whatever follows the toggles follows them one by one.
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Toggle.h"

class UIToggleGroupSwitcher : public host::Behaviour {
public:
    std::vector<host::Ref<host::Toggle>> groupToggles;

    void AddToggle(host::Toggle* toggle);
    // Every toggle of the group on or off, in order.
    void SwitchToggles(bool enable);

    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("SwitchToggles", &UIToggleGroupSwitcher::SwitchToggles));
    }
};
