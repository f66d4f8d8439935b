#pragma once
// A toggle: an on state that a click flips. Every change of the state, by a click or from code,
// calls the change listeners with the new state. In a group, a toggle that comes on switches the
// group's other toggles off first (each hears its own change).
#include <functional>
#include <vector>

#include "host/Graphic.h"
#include "host/Object.h"
#include "host/PointerEvents.h"
#include "host/ToggleGroup.h"

namespace host {

class Toggle : public Behaviour, public PointerClickHandler {
public:
    bool interactable = true;
    Ref<ToggleGroup> group;
    // Shown while the toggle is on (a check mark), when set.
    Ref<Graphic> graphic;
    std::vector<std::function<void(bool)>> onValueChanged;

    bool IsOn() const { return isOn; }
    // Calls the listeners when the state changes.
    void SetIsOn(bool on);
    // For setting up (scenes): no listener hears of it.
    void SetIsOnWithoutNotify(bool on);

    void OnCreated() override;
    void OnPointerClick(PointerEvent& event) override;

private:
    void ShowGraphic();
    bool isOn = false;
};

}  // namespace host
