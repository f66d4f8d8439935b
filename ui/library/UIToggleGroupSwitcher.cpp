#include "ui/library/UIToggleGroupSwitcher.h"

void UIToggleGroupSwitcher::AddToggle(host::Toggle* toggle) {
    groupToggles.emplace_back(toggle);
}

void UIToggleGroupSwitcher::SwitchToggles(bool enable) {
    // Over a copy: a toggle's listeners may add to the group.
    std::vector<host::Ref<host::Toggle>> toggles = groupToggles;
    for (const host::Ref<host::Toggle>& toggle : toggles)
        if (toggle) toggle->SetIsOn(enable);
}

HOST_COMPONENT(UIToggleGroupSwitcher);
