#pragma once
// The named events that localisation raises and hears ("Localize"). The scene's event hub
// (EventManager) takes them over through Connect as it is created; until then a plain in-process
// list carries them, so the localised widgets follow a language change either way.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/core/Object.h"

class EventRoute {
public:
    // An operation bound to a target; target and operation name make its identity, so a listener
    // built anew for the same pair removes the one added earlier.
    struct Listener {
        Listener(host::Component* target, std::string operation, std::function<void()> call)
            : target(target), identity(target), operation(std::move(operation)), call(std::move(call)) {}

        host::Ref<host::Component> target;
        // Kept when the target is gone, so a listener that leaves while its target is being
        // destroyed still finds itself.
        const host::Component* identity;
        std::string operation;
        std::function<void()> call;

        bool SameAs(const Listener& other) const {
            return identity == other.identity && operation == other.operation;
        }
    };

    // What a hub offers; every member must be set.
    struct Hub {
        std::function<void(const std::string& eventName, const Listener& listener)> startListening;
        std::function<void(const std::string& eventName, const Listener& listener)> stopListening;
        std::function<void(const std::string& eventName)> triggerEvent;
    };

    // From now on every call goes to the hub; the listeners of the plain list move over to it.
    static void Connect(Hub hub);

    static void StartListening(const std::string& eventName, Listener listener);
    static void StopListening(const std::string& eventName, const Listener& listener);
    // Calls every listener of the event before it returns.
    static void TriggerEvent(const std::string& eventName);

    // Back to the plain list with no listeners, as a fresh process has it.
    static void ResetClassState();

private:
    static inline Hub hub;
    static inline std::map<std::string, std::vector<Listener>> listeners;
};
