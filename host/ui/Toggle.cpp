/*
 * Flips an on state, mirrors it in the graphic and switches off the rest of the group. The group
 * keeps no list: Toggles() searches the host's objects for toggles that refer to it.
 */
#include "host/ui/Toggle.h"

#include "host/core/Host.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    GetObject().GetHost().VisitObjects([&](Object& o) {
        for (Toggle* t : o.GetComponents<Toggle>())
            if (t->group.Get() == this && t->IsActiveAndEnabled()) out.push_back(t);
    });
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->IsOn()) return true;
    return false;
}

void Toggle::OnCreated() {
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    // The new state is in place before any listener runs, so those of the other toggles already
    // see this one on.
    isOn = on;
    ShowGraphic();
    // Listeners called below may destroy toggles, this one included, so Refs are tested before
    // each use and before members are touched again.
    Ref<Toggle> self(this);
    if (on && group && group->IsActiveAndEnabled()) {
        std::vector<Ref<Toggle>> others;
        for (Toggle* other : group->Toggles())
            if (other != this) others.emplace_back(other);
        for (auto& other : others)
            if (other) other->SetIsOn(false);
        if (!self) return;
    }
    onValueChanged.InvokeFor(*this, on);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!interactable || !IsActiveAndEnabled()) return;
    // The one toggle on in a group that must keep one on stays on.
    if (isOn && group && group->IsActiveAndEnabled() && !group->allowSwitchOff) return;
    SetIsOn(!isOn);
}

HOST_COMPONENT(Toggle);
HOST_COMPONENT(ToggleGroup);

}  // namespace host
