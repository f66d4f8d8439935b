#pragma once
// Calls from the halls into behaviours that live elsewhere in the world and may be missing: the
// tour controller, the panel hub, the hall audio controller, the first-run tutorial, the player's
// first-person controller and its navigation agent. Each fills its entry here
// while it is the one in charge and empties it when it goes; a caller that finds an entry empty
// has met a missing object: it logs a warning and skips that step.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/assets/Asset.h"
#include "host/core/Math.h"
#include "host/core/Object.h"

struct Seams {
    // The tour controller: replaces the hall's guide by a new one at the hall's guide point.
    static inline std::function<void()> loadGuide;
    // The hall audio controller: the hall's reverb on or off.
    static inline std::function<void(bool enabled)> enableReverb;
    // The tour controller: whether a tour is in progress. Empty: there is no tour.
    static inline std::function<bool()> tourInProgress;
    // The panel hub: opens the panel of the exhibit with that id.
    static inline std::function<void(int exhibitId, bool tourExhibit)> openExhibit;
    // The panel hub: the library, listing videos only.
    static inline std::function<void()> openLibraryPanel;
    // The panel hub: the list of the exhibits.
    static inline std::function<void()> openExhibitPanel;
    // The panel hub: the country viewer with the flag picture of that file name.
    static inline std::function<void(const std::string& countryFile)> openCountry;
    // The first-person controller on the player: takes the hall's footstep sounds; false when the
    // player has none.
    static inline std::function<bool(host::Object& player, const std::vector<host::AudioClipRef>& sounds)>
        setFootstepSounds;
    // The first-run tutorial: whether it is showing. No tutorial is a tutorial that is not active.
    static inline std::function<bool()> tutorialActive;
    // The panel hub: the visitor leaves the hall; what belongs to it closes (panels, tour, venue view).
    static inline std::function<void()> leaveHall;
    // The navigation agent on the player object: its velocity, or nothing when that object has none.
    static inline std::function<std::optional<host::Vector3>(host::Object& player)> navigationVelocity;

    static void ResetClassState() {
        loadGuide = nullptr;
        enableReverb = nullptr;
        tourInProgress = nullptr;
        openExhibit = nullptr;
        openLibraryPanel = nullptr;
        openExhibitPanel = nullptr;
        openCountry = nullptr;
        setFootstepSounds = nullptr;
        tutorialActive = nullptr;
        navigationVelocity = nullptr;
        leaveHall = nullptr;
    }

    // A missing tour controller counts as no tour.
    static bool TourInProgress() { return tourInProgress && tourInProgress(); }
};
