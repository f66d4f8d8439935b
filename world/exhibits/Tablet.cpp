#include "world/Tablet.h"

#include "world/HallTap.h"
#include "world/Seams.h"

void Tablet::OnTap() {
    if (HallTapCounts()) AskPanelHub(Seams::openExhibitPanel, "the exhibit list");
}

HOST_COMPONENT(Tablet);
