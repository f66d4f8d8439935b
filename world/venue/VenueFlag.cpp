/*
 * Passes the tapped flag's venue to the LevelController, or logs a warning naming the venue when
 * there is none.
 */
#include "world/venue/VenueFlag.h"

#include "host/core/Log.h"
#include "world/hub/LevelController.h"

void VenueFlag::OnTap() {
    if (!LevelController::instance) {
        host::log::Warning("There is no LevelController to open the venue " + venue.venueName);
        return;
    }
    LevelController::instance->OpenVenue(venue);
}

HOST_COMPONENT(VenueFlag);
