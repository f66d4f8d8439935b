/*
 * Keeps the choice within a group by walking the shared list of items and giving each member its
 * new state and events. Creation and destruction maintain that list, and a button press reaches
 * Activate through a listener added at creation. Deactivate changes its own item alone.
 */
#include "ui/shell/ButtonGroupItem.h"

#include <algorithm>

#include "host/core/Host.h"
#include "host/core/Ref.h"
#include "host/ui/Button.h"

void ButtonGroupItem::OnCreated() {
    buttons.push_back(this);
    InitializeButton();
    // Announces the scene-set state, so listeners start in step with it; activateEvent and
    // deactivateEvent stay quiet here.
    triggerEvent.InvokeFor(*this, active);
}

void ButtonGroupItem::OnDestroyed() {
    std::erase(buttons, this);
}

void ButtonGroupItem::InitializeButton() {
    host::Button* button = GetObject().GetComponent<host::Button>();
    if (!button) return;
    // The listener holds a Ref and tests it, so a press after the item is gone does nothing.
    host::Ref<ButtonGroupItem> self = this;
    button->onClick.AddListener([self] {
        if (self) self->Activate();
    });
}

void ButtonGroupItem::Activate() {
    // Over handles taken now: a listener may destroy items or make new ones, and what it destroys
    // stays in memory until the guard ends.
    host::Host::WalkGuard guard(GetObject().GetHost());
    std::vector<host::Ref<ButtonGroupItem>> members;
    for (ButtonGroupItem* item : buttons)
        if (item->IsAlive() && item->buttonGroupId == buttonGroupId) members.emplace_back(item);
    for (const host::Ref<ButtonGroupItem>& member : members) {
        ButtonGroupItem* m = member.Get();
        if (!m) continue;
        // Pressing an active deactivatable item takes the other branch, which leaves the whole
        // group inactive. Members go in creation order, so the new item's activateEvent can come
        // before the old one's deactivateEvent.
        if (m == this && (!deactivatable || !active)) {
            m->active = true;
            m->activateEvent.InvokeFor(*m);
        } else {
            m->active = false;
            m->deactivateEvent.InvokeFor(*m);
        }
        m->triggerEvent.InvokeFor(*m, m->active);
    }
}

void ButtonGroupItem::Deactivate() {
    active = false;
    host::Host::WalkGuard guard(GetObject().GetHost());
    triggerEvent.InvokeFor(*this, false);
    deactivateEvent.InvokeFor(*this);
}

void ButtonGroupItem::SetActivateEvent(std::function<void()> action) {
    activateEvent.AddListener(std::move(action));
}

void ButtonGroupItem::RemoveAllListeners() {
    activateEvent.RemoveAllListeners();
}

HOST_COMPONENT(ButtonGroupItem);
