/*
 * Carries named events from raisers to listeners through one hub component and its four maps, one
 * per payload type. Starting to listen and raising go through instance(), which finds the hub and
 * builds its maps on first use; stopping uses a hub that is already known. The overload chosen by
 * the argument type picks the map, and the Add, Remove and Raise templates do the same work on
 * each.
 */
#include "content/EventManager.h"

#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/scene/ComponentRegistry.h"

namespace {

// Needs a map already made by Init. Duplicates are not filtered: a listener added twice is called
// twice per event, and one removal takes both out.
template <class E, class L>
void Add(std::unique_ptr<EventManager::EventMap<E>>& map, std::string_view eventName, L listener) {
    // The map's transparent comparison lets a string_view be looked up directly, so a std::string
    // is built just for a new name.
    auto found = map->find(eventName);
    if (found == map->end()) found = map->emplace(std::string(eventName), E()).first;
    found->second.AddListener(std::move(listener));
}

// The map is tested here because Existing() hands over the hub without running Init.
template <class E, class L>
void Remove(std::unique_ptr<EventManager::EventMap<E>>& map, std::string_view eventName, const L& listener) {
    if (!map) return;
    // An event that loses its last listener stays in the map.
    if (auto found = map->find(eventName); found != map->end()) found->second.RemoveListener(listener);
}

template <class E, class... V>
void Raise(std::unique_ptr<EventManager::EventMap<E>>& map, std::string_view eventName, V&&... value) {
    auto found = map->find(eventName);
    if (found == map->end()) return;
    // Held by value, so a listener may stop listening or destroy the hub while the event runs.
    E event = found->second;
    // Listeners come from the copy, so one removed during the event is still called, unless its
    // life token says that its target is gone.
    event.Invoke(std::forward<V>(value)...);
}

// The hub that still exists, without looking for one.
EventManager* Existing() {
    return EventManager::eventManager.Get();
}

}  // namespace

EventManager* EventManager::instance() {
    if (EventManager* hub = eventManager.Get()) return hub;
    EventManager* found =
        host::Host::Exists() ? host::Host::Current().FindObjectOfType<EventManager>() : nullptr;
    // Stored even when null, so the next call searches again.
    eventManager = found;
    if (!found) {
        host::log::Error(NO_HUB_MESSAGE);
        return nullptr;
    }
    found->Init();
    return found;
}

void EventManager::Init() {
    // The four maps are made together, so the first one stands for all and a repeated call keeps
    // the registered listeners.
    if (eventDictionary) return;
    eventDictionary = std::make_unique<EventMap<CustomEvent<>>>();
    eventBoolDictionary = std::make_unique<EventMap<CustomEvent<bool>>>();
    eventStringDictionary = std::make_unique<EventMap<CustomEvent<std::string>>>();
    eventIntDictionary = std::make_unique<EventMap<CustomEvent<int32_t>>>();
}

void EventManager::StartListening(std::string_view eventName, Listener listener) {
    if (EventManager* hub = instance()) Add(hub->eventDictionary, eventName, std::move(listener));
}
void EventManager::StartListening(std::string_view eventName, BoolListener listener) {
    if (EventManager* hub = instance()) Add(hub->eventBoolDictionary, eventName, std::move(listener));
}
void EventManager::StartListening(std::string_view eventName, StringListener listener) {
    if (EventManager* hub = instance()) Add(hub->eventStringDictionary, eventName, std::move(listener));
}
void EventManager::StartListening(std::string_view eventName, IntListener listener) {
    if (EventManager* hub = instance()) Add(hub->eventIntDictionary, eventName, std::move(listener));
}

// Using Existing() means that stopping after the hub is gone, as during teardown, neither searches
// the scenes nor logs an error.
void EventManager::StopListening(std::string_view eventName, const Listener& listener) {
    if (EventManager* hub = Existing()) Remove(hub->eventDictionary, eventName, listener);
}
void EventManager::StopListening(std::string_view eventName, const BoolListener& listener) {
    if (EventManager* hub = Existing()) Remove(hub->eventBoolDictionary, eventName, listener);
}
void EventManager::StopListening(std::string_view eventName, const StringListener& listener) {
    if (EventManager* hub = Existing()) Remove(hub->eventStringDictionary, eventName, listener);
}
void EventManager::StopListening(std::string_view eventName, const IntListener& listener) {
    if (EventManager* hub = Existing()) Remove(hub->eventIntDictionary, eventName, listener);
}

void EventManager::TriggerEvent(std::string_view eventName) {
    if (EventManager* hub = instance()) Raise(hub->eventDictionary, eventName);
}
// Payload types do not mix: raising "X" with true reaches the bool listeners of "X", while those
// registered for "X" with an int or without payload hear nothing.
void EventManager::TriggerEvent(std::string_view eventName, bool boolParam) {
    if (EventManager* hub = instance()) Raise(hub->eventBoolDictionary, eventName, boolParam);
}
void EventManager::TriggerEvent(std::string_view eventName, std::string stringParam) {
    if (EventManager* hub = instance()) Raise(hub->eventStringDictionary, eventName, std::move(stringParam));
}
void EventManager::TriggerEvent(std::string_view eventName, int32_t intParam) {
    if (EventManager* hub = instance()) Raise(hub->eventIntDictionary, eventName, intParam);
}

HOST_COMPONENT(EventManager);
