#include "world/TVScreen.h"

#include "world/HallTap.h"
#include "world/Seams.h"

void TVScreen::OnTap() {
    if (HallTapCounts()) AskPanelHub(Seams::openLibraryPanel, "the library");
}

HOST_COMPONENT(TVScreen);
