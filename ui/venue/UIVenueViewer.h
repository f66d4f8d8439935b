#pragma once
// The venue viewer panel over the globe view: a flag's venue in the bottom panel, its picture
// from the server's venue folder or, without one, its name; a link to the venue's web page; and
// the back button, which first closes the venue and then the viewer.
#include <optional>
#include <string>
#include <tuple>

#include "content/UISpriteDownload.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"
#include "world/venue/Venue.h"

class UIVenueViewer : public host::Behaviour {
public:
    // The server's venue picture folder, built from the server base URL on first use.
    static const std::string& VENUE_INFO_URL();

    // Scene-set.
    host::Ref<host::Object> bottomPanelImage;
    host::Ref<host::Object> bottomPanelText;
    host::Ref<host::Object> venueViewer;
    host::Ref<host::Object> mainView;
    host::Ref<host::TextWidget> venueName;
    host::Ref<UISpriteDownload> descriptionImage;

    // Run-time.
    std::optional<Venue> currentVenue;

    void OpenVenue(const Venue& newVenue);
    // Opens the shown venue's page in the system browser; nothing while no venue was shown.
    void OpenVenueUrl();
    void BackAction();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("bottomPanelImage", &UIVenueViewer::bottomPanelImage),
                               Field("bottomPanelText", &UIVenueViewer::bottomPanelText),
                               Field("venueViewer", &UIVenueViewer::venueViewer),
                               Field("mainView", &UIVenueViewer::mainView),
                               Field("venueName", &UIVenueViewer::venueName),
                               Field("descriptionImage", &UIVenueViewer::descriptionImage));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("OpenVenueUrl", &UIVenueViewer::OpenVenueUrl),
                               host::Operation("BackAction", &UIVenueViewer::BackAction));
    }
};
