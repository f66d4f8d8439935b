#pragma once
// State of a host subsystem that lives as long as the current host: made on first use, dropped
// when that host goes away, so each host (and each test) starts from nothing.
#include <memory>

#include "host/core/Host.h"

namespace host {

template <class T>
class HostScoped {
public:
    // The state for the current host; a host must exist.
    static T& Get() {
        Host& current = Host::Current();
        if (!state || owner != &current) {
            state = std::make_unique<T>();
            owner = &current;
            current.AddShutdownHook([] { Drop(); });
        }
        return *state;
    }
    // The state when it was made for the current host, else nothing; never makes it.
    static T* Peek() {
        if (!state || !Host::Exists() || owner != &Host::Current()) return nullptr;
        return state.get();
    }

private:
    static void Drop() {
        // Moved out first: the state's destructor may look for itself and must find nothing.
        auto old = std::move(state);
        owner = nullptr;
        old.reset();
    }
    static inline std::unique_ptr<T> state;
    static inline Host* owner = nullptr;
};

}  // namespace host
