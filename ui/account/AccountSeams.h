#pragma once
// Calls from the account panels into panels that live elsewhere and may be missing. The owner of
// an entry fills it while it is in charge and empties it when it goes; an empty entry is a missing
// panel: the caller warns and skips that step.
#include <functional>

struct AccountSeams {
    // The exhibit panel, back in front after the sign-in menu over it closed; `signedIn` after a
    // sign-in or registration, false when the visitor went back.
    static inline std::function<void(bool signedIn)> returnToExhibitPanel;

    static void ResetClassState() { returnToExhibitPanel = nullptr; }
};
