#pragma once
// Scene-bound events: listeners that the scene sets (a target, an operation registered by name,
// an optional fixed argument) and listeners added by code, kept apart.
//
//   host::SceneEvent<bool> onToggled;          // a field the scene may fill
//   onToggled.AddListener([](bool on) { ... }); // code-added
//   onToggled.Invoke(true);                     // scene listeners first, then code listeners
//
// A scene listener without a fixed argument hands the event's own argument to its operation.
// Listeners are called over a copy of the lists, so a listener may add or remove listeners.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "host/core/Object.h"

namespace host {

// What an operation may be handed: nothing, a bool, a whole number, a number, a text, an object.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

struct SceneListener {
    Ref<Object> object;        // the target when it is an object
    Ref<Component> component;  // the target when it is a component
    std::string operation;
    std::optional<Argument> argument;  // fixed by the scene; none passes the event's argument
};

namespace detail {
// Runs the listener's operation on its target; a target that is gone is skipped.
void InvokeSceneListener(const SceneListener& listener, const Argument& eventArgument);

template <class T>
Argument ToArgument(const T& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, bool>)
        return Argument(value);
    else if constexpr (std::is_same_v<V, int>)
        return Argument(value);
    else if constexpr (std::is_same_v<V, float>)
        return Argument(value);
    else if constexpr (std::is_same_v<V, std::string>)
        return Argument(value);
    else
        static_assert(!sizeof(V), "scene events carry a bool, an int, a float or a text");
}
}  // namespace detail

template <class... A>
class SceneEvent {
    static_assert(sizeof...(A) <= 1, "a scene event carries at most one argument");

public:
    using Listener = std::function<void(A...)>;

    // Set by the scene (and copied with templates); code normally leaves them alone.
    std::vector<SceneListener> sceneListeners;

    // Returns a handle for RemoveListener.
    int AddListener(Listener listener) {
        listeners.emplace_back(++lastId, std::move(listener));
        return lastId;
    }
    void RemoveListener(int handle) {
        std::erase_if(listeners, [&](auto& entry) { return entry.first == handle; });
    }
    // Removes the listeners added by code; the scene's stay.
    void RemoveAllListeners() { listeners.clear(); }
    size_t CodeListenerCount() const { return listeners.size(); }

    void Invoke(A... args) const { Run(nullptr, args...); }
    // The same, calling no further listener once `owner` is destroyed: a widget whose click
    // closes its own panel must not go on calling into what is gone.
    void InvokeFor(const Identity& owner, A... args) const { Run(&owner, args...); }

private:
    void Run(const Identity* owner, A... args) const {
        Argument argument;
        if constexpr (sizeof...(A) == 1) argument = detail::ToArgument(args...);
        auto sceneCopy = sceneListeners;
        auto codeCopy = listeners;
        std::shared_ptr<LifeToken> token = owner ? owner->Token() : nullptr;
        auto ownerGone = [&] { return token && !token->alive; };
        for (auto& s : sceneCopy) {
            if (ownerGone()) return;
            detail::InvokeSceneListener(s, argument);
        }
        for (auto& entry : codeCopy) {
            if (ownerGone()) return;
            if (entry.second) entry.second(args...);
        }
    }

    std::vector<std::pair<int, Listener>> listeners;
    int lastId = 0;
};

template <class T>
struct IsSceneEvent : std::false_type {};
template <class... A>
struct IsSceneEvent<SceneEvent<A...>> : std::true_type {};

}  // namespace host
