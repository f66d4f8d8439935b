/*
 * Asks the hub for the library once HallTapCounts has let the tap through.
 */
#include "world/exhibits/TVScreen.h"

#include "world/exhibits/HallTap.h"
#include "world/halls/Seams.h"

void TVScreen::OnTap() {
    if (HallTapCounts()) AskPanelHub(Seams::openLibraryPanel, "the library");
}

HOST_COMPONENT(TVScreen);
