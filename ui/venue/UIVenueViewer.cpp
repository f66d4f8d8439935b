/*
 * Shows a chosen venue in one of two bottom panels, picture or name, and steps back out of the
 * viewer. The hub delivers venues through a callback set at static initialisation, and OpenVenue
 * keeps a copy for OpenVenueUrl to use later.
 */
#include "ui/venue/UIVenueViewer.h"

#include "content/Constants.h"
#include "host/platform/Application.h"
#include "world/hub/HubPanels.h"
#include "world/hub/LevelController.h"

namespace {

void Show(const host::Ref<host::Object>& object, bool on) {
    if (object) object->SetActive(on);
}

bool Shown(const host::Ref<host::Object>& object) {
    // An object that is active itself but sits under an inactive parent does not count as shown.
    return object && object->ActiveInHierarchy();
}

}  // namespace

const std::string& UIVenueViewer::VENUE_INFO_URL() {
    // Built once on the first call and returned by reference from then on.
    static const std::string url = Constants::APP_URL() + "QuelmWebGL/venueinfo/";
    return url;
}

void UIVenueViewer::OpenVenue(const Venue& newVenue) {
    // The picture of the venue shown before leaves the picture cache.
    if (currentVenue && descriptionImage) descriptionImage->RemoveSprite();
    currentVenue = newVenue;
    // Exactly one of the two panels is switched on, depending on whether the venue names a picture
    // file.
    bool hasPicture = !newVenue.descriptionFile.empty();
    Show(bottomPanelImage, hasPicture);
    Show(bottomPanelText, !hasPicture);
    if (hasPicture) {
        if (descriptionImage) descriptionImage->LoadSprite(VENUE_INFO_URL() + newVenue.descriptionFile);
    } else if (venueName) {
        venueName->text = newVenue.venueName;
    }
}

void UIVenueViewer::OpenVenueUrl() {
    if (currentVenue) host::Application::OpenURL(currentVenue->url);
}

// With a bottom panel open, the first call only hides it; the next call leaves the viewer, brings
// back the main view and tells the LevelController.
void UIVenueViewer::BackAction() {
    if (Shown(bottomPanelImage) || Shown(bottomPanelText)) {
        Show(bottomPanelImage, false);
        Show(bottomPanelText, false);
        return;
    }
    Show(venueViewer, false);
    Show(mainView, true);
    if (LevelController::instance) LevelController::instance->CloseVenueViewer();
}

HOST_COMPONENT(UIVenueViewer);

// The hub hands flag taps to the panel on its venue viewer object.
[[maybe_unused]] static const bool openVenueFilled = [] {
    HubPanels::openVenue = [](host::Object& panel, const Venue& venue) {
        if (auto* viewer = panel.GetComponent<UIVenueViewer>()) viewer->OpenVenue(venue);
    };
    return true;
}();
