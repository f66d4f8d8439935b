#pragma once
// The named-event hub: listeners register an operation under an event name; raising the name
// calls every listener registered under it, at once, in the raiser's call.
//
//   EventManager::StartListening("LEVEL_LOAD_EVENT", EventListener<>::Of(*this,
//   &LevelLoader::StopSceneDataLoading)); EventManager::TriggerEvent("LEVEL_LOAD_EVENT");
//
// Four independent maps: events without payload and events carrying a bool, a text or an int.
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"

// An operation bound to a target. Two listeners are equal when they name the same operation on
// the same target, so a listener built anew for the same target and operation removes the first.
template <class... A>
class EventListener {
public:
    EventListener(const void* target, std::string operation, std::function<void(A...)> call)
        : target(target), operation(std::move(operation)), call(std::move(call)) {}

    // A member operation of `target`; its identity is the target and the member.
    template <class T>
    static EventListener Of(T& target, void (T::*member)(A...)) {
        std::string key = typeid(T).name();
        key += ':';
        unsigned char bytes[sizeof member];
        std::memcpy(bytes, &member, sizeof member);
        for (unsigned char b : bytes) {
            key += "0123456789abcdef"[b >> 4];
            key += "0123456789abcdef"[b & 15];
        }
        EventListener listener(&target, std::move(key),
                               [&target, member](A... args) { (target.*member)(args...); });
        if constexpr (std::is_base_of_v<host::Identity, T>) listener.alive = target.Token();
        return listener;
    }

    bool operator==(const EventListener& other) const {
        return target == other.target && operation == other.operation;
    }
    // A listener whose target scene object has been destroyed is not called.
    void operator()(A... args) const {
        if (alive && !alive->alive) return;
        if (call) call(args...);
    }

    const void* Target() const { return target; }
    const std::string& Operation() const { return operation; }

private:
    const void* target;
    std::string operation;
    std::function<void(A...)> call;
    std::shared_ptr<host::LifeToken> alive;
};

// An event: a list of listeners, each handed the event's value.
template <class... A>
class CustomEvent {
public:
    CustomEvent() = default;

    void AddListener(EventListener<A...> listener) { listeners.push_back(std::move(listener)); }
    // Removes every listener equal to this one; nothing when there is none.
    void RemoveListener(const EventListener<A...>& listener) { std::erase(listeners, listener); }
    // Each listener once, over a copy of the list, so a listener may remove itself or others.
    void Invoke(A... args) const {
        auto snapshot = listeners;
        for (auto& l : snapshot) l(args...);
    }
    size_t ListenerCount() const { return listeners.size(); }

private:
    std::vector<EventListener<A...>> listeners;
};

class EventManager : public host::Behaviour {
public:
    using Listener = EventListener<>;
    using BoolListener = EventListener<bool>;
    using StringListener = EventListener<std::string>;
    using IntListener = EventListener<int32_t>;

    template <class E>
    using EventMap = std::map<std::string, E, std::less<>>;

    // Made by Init, once, when the hub is first found; they live as long as the hub's object.
    std::unique_ptr<EventMap<CustomEvent<>>> eventDictionary;
    std::unique_ptr<EventMap<CustomEvent<bool>>> eventBoolDictionary;
    std::unique_ptr<EventMap<CustomEvent<std::string>>> eventStringDictionary;
    std::unique_ptr<EventMap<CustomEvent<int32_t>>> eventIntDictionary;

    // The hub the operations use; empty until first found.
    static inline host::Ref<EventManager> eventManager;

    // The hub in use: the one found before while it exists, else the first shown one of the
    // loaded scenes; nothing, with an error logged, when there is none.
    static EventManager* instance();
    static constexpr std::string_view NO_HUB_MESSAGE = "The scene needs one active EventManager";

    void Init();

    static void StartListening(std::string_view eventName, Listener listener);
    static void StartListening(std::string_view eventName, BoolListener listener);
    static void StartListening(std::string_view eventName, StringListener listener);
    static void StartListening(std::string_view eventName, IntListener listener);

    static void StopListening(std::string_view eventName, const Listener& listener);
    static void StopListening(std::string_view eventName, const BoolListener& listener);
    static void StopListening(std::string_view eventName, const StringListener& listener);
    static void StopListening(std::string_view eventName, const IntListener& listener);

    static void TriggerEvent(std::string_view eventName);
    static void TriggerEvent(std::string_view eventName, bool boolParam);
    static void TriggerEvent(std::string_view eventName, std::string stringParam);
    static void TriggerEvent(std::string_view eventName, const char* stringParam) {
        TriggerEvent(eventName, std::string(stringParam));
    }
    static void TriggerEvent(std::string_view eventName, int32_t intParam);

    static void ResetClassState() { eventManager.Reset(); }
};
