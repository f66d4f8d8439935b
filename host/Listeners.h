#pragma once
// Calling a widget's listeners: over a copy of the list, since a listener may add or remove
// listeners, and no further once the widget itself has been destroyed by one of them.
#include <functional>
#include <vector>

#include "host/Ref.h"

namespace host {

template <class... Args, class... Values>
void CallListeners(const std::vector<std::function<void(Args...)>>& listeners, const Identity& owner,
                   const Values&... values) {
    const auto calls = listeners;
    const auto token = owner.Token();
    for (const auto& call : calls) {
        if (!token->alive) return;
        if (call) call(values...);
    }
}

}  // namespace host
