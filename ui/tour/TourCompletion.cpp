/*
 * Passes a completed tour on to the slot's function, checking first because calling an empty
 * std::function throws.
 */
#include "ui/tour/TourCompletion.h"

#include "host/core/Log.h"

void TourCompletionBinding::ShowCompletionPanel() {
    if (!TourCompletion::showCompletionPanel) {
        host::log::Warning("There is no tour completion panel to show");
        return;
    }
    TourCompletion::showCompletionPanel();
}

HOST_COMPONENT(TourCompletionBinding);
