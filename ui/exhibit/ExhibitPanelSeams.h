#pragma once
// The exhibit panel's calls into the comments window (filled by the window's code) and the item
// search, which comes with a later panel. The panel finds an empty entry as a missing window or
// search, warns, and does nothing in its place.
#include <functional>
#include <optional>

#include "host/core/Object.h"

struct ExhibitPanelSeams {
    // The comments window (the panel's chat window object): the exhibit it shows comments of, and
    // its fill (at once when shown, else the next time it is shown).
    static inline std::function<void(host::Object& chatWindow, int exhibitId)> setExhibitId;
    static inline std::function<void(host::Object& chatWindow)> fillChat;

    // The item search.
    static inline std::function<bool()> isSearchInProgress;
    // True for a right guess, false for a wrong one; none when no question is in progress to
    // take it (the one chosen last is found or failed already).
    static inline std::function<std::optional<bool>(int exhibitId)> guessItem;
    // Questions not yet found or in progress.
    static inline std::function<int()> getRemainingItems;
    // Tries left for the question in progress.
    static inline std::function<int()> getRemainingAttemps;
    static inline std::function<bool()> checkIfSearchIsFinished;

    static void ResetClassState() {
        setExhibitId = nullptr;
        fillChat = nullptr;
        isSearchInProgress = nullptr;
        guessItem = nullptr;
        getRemainingItems = nullptr;
        getRemainingAttemps = nullptr;
        checkIfSearchIsFinished = nullptr;
    }
};
