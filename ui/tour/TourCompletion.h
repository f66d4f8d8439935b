#pragma once
// Where a completed tour reaches its completion panel. The completion panel fills the slot while
// it is part of the interface; an empty slot means there is none in this build, which the
// binding warns of, and nothing is shown or reported in its place.
#include <functional>
#include <tuple>

#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"

struct TourCompletion {
    static inline std::function<void()> showCompletionPanel;

    static void ResetClassState() { showCompletionPanel = nullptr; }
};

// The scene's handle on the slot: the tour panel's completed event is bound to its operation.
class TourCompletionBinding : public host::Behaviour {
public:
    void ShowCompletionPanel();

    static constexpr auto Operations() {
        return std::make_tuple(
            host::Operation("ShowCompletionPanel", &TourCompletionBinding::ShowCompletionPanel));
    }
};
