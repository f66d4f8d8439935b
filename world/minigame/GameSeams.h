#pragma once
// The minigame's calls into the completion panel, whose behaviour may not be part of this build.
// The panel's behaviour fills its entry when its code is linked in; an empty entry means the
// panel object is shown without it, which is warned of, so an end without a result never passes
// for one that reported it.
#include <functional>

#include "host/core/Object.h"

class ScopeController;

struct GameSeams {
    // The minigame completion panel's behaviour: whether the panel object carries it, so that it
    // reads the game's hits and whole seconds from `game` whenever it is shown.
    static inline std::function<bool(host::Object& panel, ScopeController& game)> minigameResultShown;

    static void ResetClassState() { minigameResultShown = nullptr; }
};
