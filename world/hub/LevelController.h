#pragma once
// The panel hub of the halls: taps on hall objects, the guide, venue flags, library rows and the
// exhibit panel's media items all end here. It sits on the interface root, whose direct children
// are the panels; opening one of its own panels hides every child first, in child order, then
// shows that one. Library items and exhibits open over what is open.
//
// A shown panel holds the whole screen: while one is shown (but for the first-run tutorial, which
// the visitor walks under, and the venue panel, whose globe takes taps on its flags) the hub's
// own picture, drawn under its panels, takes every touch that
// no panel takes, so nothing walks, looks or taps in the hall through it. A panel shown over the
// tutorial ends the tutorial, which would only lie over it. While a tour runs, its panel comes
// back whenever nothing else is shown.
#include <memory>
#include <string>
#include <tuple>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "world/venue/Venue.h"

class LevelController : public host::Behaviour {
public:
    static inline host::Ref<LevelController> instance;

    static constexpr const char* TUTORIAL_KEY = "TutorialCompleted";
    static constexpr const char* GUIDE_VIDEO_KEY = "GuideVideoViewed";

    // Scene-set panels.
    host::Ref<host::Object> exhibitPanel;
    host::Ref<host::Object> exhibitListPanel;
    host::Ref<host::Object> tutorialPanel;
    host::Ref<host::Object> tourPanel;
    host::Ref<host::Object> tourListPanel;
    host::Ref<host::Object> guideVideoPanel;
    host::Ref<host::Object> imageViewer;
    // The video controller's object; its parent is what is shown.
    host::Ref<host::Object> videoViewer;
    host::Ref<host::Object> playerProfile;
    host::Ref<host::Object> bookPanel;
    host::Ref<host::Object> articlePanel;
    host::Ref<host::Object> libraryPanel;
    host::Ref<host::Object> venueViewerPanel;
    host::Ref<host::Object> countryViewer;
    // Found by tag on first need and kept.
    host::Ref<host::Object> playerObject;
    host::Ref<host::Object> venueViewer;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("exhibitPanel", &LevelController::exhibitPanel),
                               Field("exhibitListPanel", &LevelController::exhibitListPanel),
                               Field("tutorialPanel", &LevelController::tutorialPanel),
                               Field("tourPanel", &LevelController::tourPanel),
                               Field("tourListPanel", &LevelController::tourListPanel),
                               Field("guideVideoPanel", &LevelController::guideVideoPanel),
                               Field("imageViewer", &LevelController::imageViewer),
                               Field("videoViewer", &LevelController::videoViewer),
                               Field("playerProfile", &LevelController::playerProfile),
                               Field("bookPanel", &LevelController::bookPanel),
                               Field("articlePanel", &LevelController::articlePanel),
                               Field("libraryPanel", &LevelController::libraryPanel),
                               Field("venueViewerPanel", &LevelController::venueViewerPanel),
                               Field("countryViewer", &LevelController::countryViewer));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("OpenToursWithGuide", &LevelController::OpenToursWithGuide),
                               host::Operation("OpenCountry", &LevelController::OpenCountry),
                               host::Operation("OpenVenueViewer", &LevelController::OpenVenueViewer),
                               host::Operation("CloseVenueViewer", &LevelController::CloseVenueViewer),
                               host::Operation("OpenExhibitPanel", &LevelController::OpenExhibitPanel),
                               host::Operation("OpenLibraryPanel", &LevelController::OpenLibraryPanel),
                               host::Operation("FinishTour", &LevelController::FinishTour),
                               host::Operation("HideAll", &LevelController::ClearScreen));
    }

    void OnCreated() override;
    void OnDestroyed() override;
    void OnBeforeFirstFrame() override;
    void OnEveryFrame() override;

    void OpenToursWithGuide();
    void OpenCountry(const std::string& countryFile);
    void OpenVenue(const Venue& venue);
    void OpenVenueViewer();
    void CloseVenueViewer();
    void OpenExhibitPanel();
    void OpenLibraryPanel();
    void OpenExhibit(int exhibitId, bool tourExhibit);
    void OpenItem(std::shared_ptr<DBBaseItem> item);
    void LoadTourUI(std::shared_ptr<DBTour> tour);
    void FinishTour(bool tourCompleted);

    // The hub's direct child that is shown, the first in child order, or nothing.
    host::Object* OpenPanel() const;
    // Whether a panel that holds the screen is shown.
    bool HoldsTheScreen() const;
    // Hides every panel, in child order, as the hub does before it opens one of its own.
    void HideAll();
    // The same for the menu bar's lists, which also close the venue view (the player comes back).
    void ClearScreen();
    // The visitor leaves the hall: the tour in progress ends, the venue view closes and every
    // panel but the first-run tutorial closes, so the next hall opens with none of them.
    void LeaveHall();

private:
    bool isInstance = false;
    host::Object* ShownObjectOf(const host::Ref<host::Object>& panel) const;
    void FillSeams();
    void HoldTheScreen();
    void CloseVenueViewIfShown();
};
