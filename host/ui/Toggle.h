#pragma once
// A toggle: an on state that a click flips. Every change of the state, by a click or from code,
// raises the change event with the new state. In a group, a toggle that comes on switches the
// group's other toggles off first (each hears its own change).
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"
#include "host/ui/Graphic.h"
#include "host/ui/PointerEvents.h"
#include "host/ui/ToggleGroup.h"

namespace host {

class Toggle : public Behaviour, public PointerClickHandler {
public:
    bool interactable = true;
    Ref<ToggleGroup> group;
    // Shown while the toggle is on (a check mark), when set.
    Ref<Graphic> graphic;
    SceneEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Raises the change event when the state changes.
    void SetIsOn(bool on);
    // For setting up (scenes): no listener hears of it.
    void SetIsOnWithoutNotify(bool on);

    void OnCreated() override;
    void OnPointerClick(PointerEvent& event) override;

    // The scene's "isOn" is set without notice, as SetIsOnWithoutNotify does.
    static constexpr auto Fields() {
        return std::make_tuple(json::Field("interactable", &Toggle::interactable),
                               json::Field("isOn", &Toggle::isOn), json::Field("group", &Toggle::group),
                               json::Field("graphic", &Toggle::graphic),
                               json::Field("onValueChanged", &Toggle::onValueChanged));
    }
    static constexpr auto Operations() { return std::make_tuple(Operation("SetIsOn", &Toggle::SetIsOn)); }

private:
    void ShowGraphic();
    bool isOn = false;
};

}  // namespace host
