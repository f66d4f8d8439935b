#pragma once
// What the fixed tap targets of a hall (TV screen, tablet, flags) share: a tap counts only when no
// tour is in progress and no touch is over the interface, and it asks the panel hub for a panel.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "host/core/Log.h"

bool HallTapCounts();

namespace host {
class Object;
}
// Whether the object is one of the hall's tap targets (TV screen, tablet, flag, generic tap
// target, the guide), which take a tap on their own; an exhibit behind one is not tapped.
bool IsHallTapTarget(const host::Object& object);

// Calls the panel hub's entry; an empty one means there is no hub, which is warned of.
template <class... A, class... Args>
void AskPanelHub(const std::function<void(A...)>& open, std::string_view what, Args&&... args) {
    if (!open) {
        host::log::Warning("There is no LevelController to open " + std::string(what));
        return;
    }
    open(std::forward<Args>(args)...);
}
