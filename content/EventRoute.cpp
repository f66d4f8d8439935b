/*
 * Sends each operation either to the connected hub or, where the matching hub function is unset,
 * to a static list of listeners per event name. The choice is made anew on every call.
 */
#include "content/EventRoute.h"

#include <algorithm>

void EventRoute::Connect(Hub newHub) {
    hub = std::move(newHub);
    listeners.clear();
}

void EventRoute::StartListening(const std::string& eventName, Listener listener) {
    if (hub.startListening) {
        hub.startListening(eventName, listener);
        return;
    }
    // Equal listeners are not merged: after two additions, one StopListening leaves the second in
    // place.
    listeners[eventName].push_back(std::move(listener));
}

void EventRoute::StopListening(const std::string& eventName, const Listener& listener) {
    if (hub.stopListening) {
        hub.stopListening(eventName, listener);
        return;
    }
    auto found = listeners.find(eventName);
    if (found == listeners.end()) return;
    auto& list = found->second;
    // Matches on the stored identity pointer instead of the reference, which may already be empty.
    auto it = std::find_if(list.begin(), list.end(), [&](const Listener& l) { return l.SameAs(listener); });
    if (it != list.end()) list.erase(it);
}

void EventRoute::TriggerEvent(const std::string& eventName) {
    if (hub.triggerEvent) {
        hub.triggerEvent(eventName);
        return;
    }
    auto found = listeners.find(eventName);
    if (found == listeners.end()) return;
    // A copy: listeners may come and go while the event runs; one removed meanwhile is not called.
    const std::vector<Listener> calls = found->second;
    for (const Listener& l : calls) {
        // Looked up again each round, since the previous call may have changed the list. If A's
        // call removes B, the copy still holds B but the live list does not, so B is skipped.
        const auto& live = listeners[eventName];
        bool registered =
            std::any_of(live.begin(), live.end(), [&](const Listener& x) { return x.SameAs(l); });
        if (registered && l.target && l.call) l.call();
    }
}

void EventRoute::ResetClassState() {
    hub = {};
    listeners.clear();
}
