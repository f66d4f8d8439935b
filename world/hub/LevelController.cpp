/*
 * Decides which of the hub's panels is on screen. The panels are child objects, and their active
 * flags are the only record of what is open: openers hide or show children, and OnEveryFrame reads
 * the flags back to decide whether the hub takes input. Requests from the halls arrive through the
 * Seams entries filled on creation, and panels get their content through HubPanels. The venue view
 * also switches the player off, so ClearScreen and LeaveHall close it before its panel is hidden.
 */
#include "world/hub/LevelController.h"

#include <limits>
#include <string>

#include "content/Constants.h"
#include "content/DataManager.h"
#include "content/ProfileController.h"
#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/platform/Preferences.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "world/halls/Seams.h"
#include "world/hub/HubPanels.h"
#include "world/tours/TourController.h"

namespace {

// True when the panel's entry is filled; otherwise warns that the panel is not part of this build.
template <class F>
bool Available(const F& entry, const char* what) {
    if (entry) return true;
    host::log::Warning(std::string("There is no ") + what + " to open");
    return false;
}

// Reads the opposite way to Available: true means the panel is absent and the caller should stop.
bool Missing(const host::Ref<host::Object>& panel, const char* field) {
    if (panel) return false;
    host::log::Warning(std::string("LevelController has no ") + field);
    return true;
}

}  // namespace

void LevelController::OnCreated() {
    // A duplicate leaves before FillSeams, so the entries keep pointing at the first hub, and with
    // isInstance still false its OnDestroyed clears nothing.
    if (instance && instance.Get() != this) {
        host::Destroy(&GetObject());
        return;
    }
    instance = this;
    isInstance = true;
    FillSeams();
}

void LevelController::OnDestroyed() {
    // The handle already reads empty while this is destroyed, so it cannot tell who it was.
    if (!isInstance) return;
    instance.Reset();
    Seams::openExhibit = nullptr;
    Seams::openLibraryPanel = nullptr;
    Seams::openExhibitPanel = nullptr;
    Seams::openCountry = nullptr;
    Seams::leaveHall = nullptr;
}

void LevelController::FillSeams() {
    // The entries capture a handle rather than a bare pointer, so a copy of one called after the
    // hub is gone does nothing.
    host::Ref<LevelController> self = this;
    Seams::openExhibit = [self](int exhibitId, bool tourExhibit) {
        if (self) self->OpenExhibit(exhibitId, tourExhibit);
    };
    Seams::openLibraryPanel = [self] {
        if (self) self->OpenLibraryPanel();
    };
    Seams::openExhibitPanel = [self] {
        if (self) self->OpenExhibitPanel();
    };
    Seams::openCountry = [self](const std::string& countryFile) {
        if (self) self->OpenCountry(countryFile);
    };
    Seams::leaveHall = [self] {
        if (self) self->LeaveHall();
    };
}

void LevelController::OnBeforeFirstFrame() {
    // The tutorial opens on the first hall visit only, whether or not the visitor finishes it.
    if (host::Preferences::HasKey(TUTORIAL_KEY)) return;
    if (tutorialPanel) tutorialPanel->SetActive(true);
    // Written even when no tutorialPanel is set, so such a visit uses up the one showing too.
    host::Preferences::SetInt(TUTORIAL_KEY, 1);
}

// The panel must not be empty, because it may be dereferenced; OpenItem checks it with Missing
// first.
host::Object* LevelController::ShownObjectOf(const host::Ref<host::Object>& panel) const {
    // The video player is shown through its parent.
    if (panel.Get() == videoViewer.Get() && panel->Parent()) return panel->Parent();
    return panel.Get();
}

void LevelController::HideAll() {
    for (host::Object* child : GetObject().Children()) child->SetActive(false);
}

// The tutorial and the venue view do not count, so the hall stays usable behind them. An unset
// field excludes nothing, since no child compares equal to null.
bool LevelController::HoldsTheScreen() const {
    for (host::Object* child : GetObject().Children())
        if (child->ActiveSelf() && child != tutorialPanel.Get() && child != venueViewerPanel.Get())
            return true;
    return false;
}

void LevelController::OnEveryFrame() {
    HoldTheScreen();
}

void LevelController::HoldTheScreen() {
    // The running tour's panel is the hall's own while the tour lasts: once a list opened over it
    // is closed, it comes back.
    if (Seams::TourInProgress() && tourPanel && !tourPanel->ActiveSelf() && !HoldsTheScreen())
        tourPanel->SetActive(true);
    // Read after the tour panel may have come back, so that panel already counts in this same
    // frame. Any holding panel then closes the tutorial.
    const bool held = HoldsTheScreen();
    if (held && tutorialPanel && tutorialPanel->ActiveSelf()) tutorialPanel->SetActive(false);
    // The hub covers the interface root, whatever the screen's shape.
    auto* rect = GetObject().GetComponent<host::RectTransform>();
    host::Object* root = GetObject().Parent();
    auto* rootRect = root ? root->GetComponent<host::RectTransform>() : nullptr;
    if (rect && rootRect) {
        rect->anchoredPosition = host::Vector2::Zero();
        // Copied every frame, so a change in the root's size is followed without a resize event.
        rect->sizeDelta = rootRect->sizeDelta;
    }
    // With only the tutorial or the venue view open, held is false and the hub's own graphic takes
    // no hits.
    if (auto* blocker = GetObject().GetComponent<host::Graphic>()) blocker->hitTest = held;
}

void LevelController::CloseVenueViewIfShown() {
    if (venueViewerPanel && venueViewerPanel->ActiveSelf()) CloseVenueViewer();
}

void LevelController::ClearScreen() {
    // Has to come before HideAll: once the venue panel is inactive, the check inside would skip
    // CloseVenueViewer and the player would stay switched off.
    CloseVenueViewIfShown();
    HideAll();
}

// The tour ends first, while its panels are still there. As in ClearScreen, the venue view is
// closed before the children are hidden. Unlike HideAll, this leaves the tutorial as it is.
void LevelController::LeaveHall() {
    if (TourController* tours = TourController::instance.Get(); tours && tours->tourInProgress)
        tours->FinishTour();
    CloseVenueViewIfShown();
    for (host::Object* child : GetObject().Children())
        if (child != tutorialPanel.Get()) child->SetActive(false);
}

// The first active child in child order. The tutorial and the venue view count here, unlike in
// HoldsTheScreen.
host::Object* LevelController::OpenPanel() const {
    for (host::Object* child : GetObject().Children())
        if (child->ActiveSelf()) return child;
    return nullptr;
}

void LevelController::OpenToursWithGuide() {
    // Tests the entry itself, because Seams::TourInProgress would report a missing controller as
    // no tour and the warning would be lost.
    if (!Seams::tourInProgress) {
        host::log::Warning("There is no TourController to open the tours with");
        return;
    }
    if (Seams::tourInProgress()) return;
    if (Missing(tourListPanel, "tourListPanel")) return;
    HideAll();
    tourListPanel->SetActive(true);
    // The first opening also shows the guide video, after HideAll so that it is not hidden again.
    // The key is set even without a video panel.
    if (!host::Preferences::HasKey(GUIDE_VIDEO_KEY)) {
        if (guideVideoPanel) guideVideoPanel->SetActive(true);
        host::Preferences::SetInt(GUIDE_VIDEO_KEY, 1);
    }
}

void LevelController::OpenCountry(const std::string& countryFile) {
    // Both checks come before HideAll, so a viewer that cannot open leaves the current screen
    // untouched.
    if (Missing(countryViewer, "countryViewer") || !Available(HubPanels::openCountry, "country viewer"))
        return;
    HideAll();
    countryViewer->SetActive(true);
    HubPanels::openCountry(*countryViewer, countryFile);
}

void LevelController::OpenVenue(const Venue& venue) {
    if (venueViewerPanel && venueViewerPanel->ActiveInHierarchy()) {
        if (Available(HubPanels::openVenue, "venue viewer")) HubPanels::openVenue(*venueViewerPanel, venue);
        return;
    }
    OpenVenueViewer();
}

void LevelController::OpenVenueViewer() {
    if (Missing(venueViewerPanel, "venueViewerPanel")) return;
    HideAll();
    venueViewerPanel->SetActive(true);
    auto& host = host::Host::Current();
    // The handles are kept because CloseVenueViewer needs them to reach the camera and to bring
    // back the player switched off below. They are looked up again only when empty.
    if (!playerObject) playerObject = host.FindWithTag("Player");
    if (!venueViewer) venueViewer = host.FindWithTag("VenueCamera");
    if (playerObject) playerObject->SetActive(false);
}

// Does not hide the venue panel; ClearScreen and LeaveHall do that afterwards. The player returns
// even when there is no venue camera or no entry to close it.
void LevelController::CloseVenueViewer() {
    if (venueViewer && Available(HubPanels::closeVenueViewer, "venue camera control"))
        HubPanels::closeVenueViewer(*venueViewer);
    if (playerObject) playerObject->SetActive(true);
}

void LevelController::OpenExhibitPanel() {
    if (Missing(exhibitListPanel, "exhibitListPanel")) return;
    HideAll();
    exhibitListPanel->SetActive(true);
}

void LevelController::OpenLibraryPanel() {
    if (Missing(libraryPanel, "libraryPanel")) return;
    HideAll();
    libraryPanel->SetActive(true);
    // An empty entry is passed over without a warning here, since the library has already opened
    // and merely stays unfiltered.
    if (HubPanels::setVideoFilterOnly) HubPanels::setVideoFilterOnly(*libraryPanel);
}

void LevelController::OpenExhibit(int exhibitId, bool tourExhibit) {
    if (!DataManager::instance) {
        host::log::Warning("There is no DataManager to open exhibit " + std::to_string(exhibitId));
        return;
    }
    auto exhibit = DataManager::instance->GetExhibitById(exhibitId);
    // An id the store does not hold opens nothing, a tour's exhibit included.
    if (!exhibit) return;
    // A visitor's own choice is ignored while an exhibit panel is visible or a tour runs. With a
    // tour in progress, OpenExhibit(12, false) returns here, while OpenExhibit(12, true) goes on
    // to the panel.
    if (!tourExhibit && ((exhibitPanel && exhibitPanel->ActiveInHierarchy()) || Seams::TourInProgress()))
        return;
    if (Missing(exhibitPanel, "exhibitPanel")) return;
    if (!Available(HubPanels::openExhibit, "exhibit panel")) return;
    HubPanels::openExhibit(*exhibitPanel, exhibit, tourExhibit);
    // Reached only once the exhibit has been handed to its panel, so a refused opening earns
    // nothing. Exhibit 12 completes "EXHIBIT_12".
    if (ProfileController::instance)
        ProfileController::instance->CompleteAchievement(
            Achievement("EXHIBIT_" + std::to_string(exhibitId), Constants::EXHIBIT_ACHIEVEMENT_POINTS));
}

void LevelController::OpenItem(std::shared_ptr<DBBaseItem> item) {
    if (!item) return;
    auto* store = DataManager::instance.Get();
    // The hit is counted before anything is known to open, so items without a viewer or missing
    // from the store are counted too.
    if (store) store->IncreaseHitCount(item->id);
    // A count at the top of int stays there.
    if (item->hitCounter < std::numeric_limits<int>::max()) item->hitCounter += 1;
    if (!store) {
        host::log::Warning("There is no DataManager to open item " + std::to_string(item->id));
        return;
    }
    const int id = item->id;
    // Nothing opens when the store does not hold the item. Pictures and videos open over the
    // library and are filled before they show; the others replace it and are filled once shown.
    auto open = [&](auto found, const host::Ref<host::Object>& panel, const char* field, const auto& fill,
                    const char* what, bool overLibrary) {
        // The order matters: an item that was not found ends here silently, and only a found one
        // can warn about a missing panel or entry.
        if (!found || Missing(panel, field) || !Available(fill, what)) return;
        if (overLibrary) {
            fill(*panel, found);
            // For a video this activates the viewer's parent when it has one; activating the
            // viewer alone would not show it under an inactive parent.
            ShownObjectOf(panel)->SetActive(true);
        } else {
            if (libraryPanel) libraryPanel->SetActive(false);
            panel->SetActive(true);
            fill(*panel, found);
        }
    };
    switch (item->itemTypeId) {
        case ItemType::Exhibit:
            // Goes through OpenExhibit as a visitor's choice, so a running tour or an open exhibit
            // panel blocks it.
            OpenExhibit(id, false);
            break;
        case ItemType::Image:
            open(store->GetImageById(id), imageViewer, "imageViewer", HubPanels::initImage, "picture viewer",
                 true);
            break;
        case ItemType::Video:
            open(store->GetVideoById(id), videoViewer, "videoViewer", HubPanels::initVideo, "video player",
                 true);
            break;
        case ItemType::Book:
            open(store->GetBookById(id), bookPanel, "bookPanel", HubPanels::setBook, "book viewer", false);
            break;
        case ItemType::Article:
            // Needs no look-up: the item itself is passed on, so the found test always succeeds
            // here.
            open(item, articlePanel, "articlePanel", HubPanels::setArticle, "article viewer", false);
            break;
        case ItemType::Profile:
            open(store->GetProfileById(id), playerProfile, "playerProfile", HubPanels::setProfile,
                 "athlete profile", false);
            break;
        case ItemType::Album:
            // Albums share imageViewer with single pictures; only the fill function differs.
            open(store->GetAlbumById(id), imageViewer, "imageViewer", HubPanels::initAlbum, "picture viewer",
                 true);
            break;
        case ItemType::Audio:
        case ItemType::File:
            host::log::Warning("Viewer not implemented!");
            break;
        default:
            break;
    }
}

void LevelController::LoadTourUI(std::shared_ptr<DBTour> tour) {
    if (Missing(tourPanel, "tourPanel")) return;
    if (!Available(HubPanels::setTour, "tour panel")) return;
    // Filled before it is shown. The tour is moved into the call, so it must not be used after
    // this line.
    HubPanels::setTour(*tourPanel, std::move(tour));
    tourPanel->SetActive(true);
}

// Leaves the panel's visibility alone and only passes on whether the tour was completed.
void LevelController::FinishTour(bool tourCompleted) {
    if (Missing(tourPanel, "tourPanel")) return;
    if (Available(HubPanels::finishTour, "tour panel")) HubPanels::finishTour(*tourPanel, tourCompleted);
}

HOST_COMPONENT(LevelController);
