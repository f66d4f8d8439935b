#pragma once
// A radio button: items with the same group number form a group of which one is active at a
// time. It sits beside a button widget, whose press activates it; it raises its own events for
// becoming active, becoming inactive, and its new state.
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"
#include "ui/shell/BoolEvent.h"

class ButtonGroupItem : public host::Behaviour {
public:
    // Every item in existence, in order of creation. The groups are nothing but this list.
    static inline std::vector<ButtonGroupItem*> buttons;

    // Scene-set fields.
    int32_t buttonGroupId = 0;
    bool active = false;
    bool deactivatable = false;  // pressing the active item deactivates it
    BoolEvent triggerEvent;      // the new state
    host::SceneEvent<> activateEvent;
    host::SceneEvent<> deactivateEvent;

    void OnCreated() override;
    void OnDestroyed() override;

    // Makes the press of the button widget on this object activate the item; without one the
    // item cannot be pressed, though Activate can still be called.
    void InitializeButton();
    // The press: this item becomes the active one of its group, or, when deactivatable and
    // active already, inactive; every member raises its events.
    void Activate();
    void Deactivate();
    void SetActivateEvent(std::function<void()> action);
    // The listeners added by code; the scene's stay.
    void RemoveAllListeners();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("buttonGroupId", &ButtonGroupItem::buttonGroupId),
                               Field("active", &ButtonGroupItem::active),
                               Field("deactivatable", &ButtonGroupItem::deactivatable),
                               Field("triggerEvent", &ButtonGroupItem::triggerEvent),
                               Field("activateEvent", &ButtonGroupItem::activateEvent),
                               Field("deactivateEvent", &ButtonGroupItem::deactivateEvent));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("Activate", &ButtonGroupItem::Activate),
                               Operation("Deactivate", &ButtonGroupItem::Deactivate),
                               Operation("RemoveAllListeners", &ButtonGroupItem::RemoveAllListeners));
    }
};
