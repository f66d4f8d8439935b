/*
 * Asks the hub for the exhibit list once HallTapCounts agrees.
 */
#include "world/exhibits/Tablet.h"

#include "world/exhibits/HallTap.h"
#include "world/halls/Seams.h"

void Tablet::OnTap() {
    if (HallTapCounts()) AskPanelHub(Seams::openExhibitPanel, "the exhibit list");
}

HOST_COMPONENT(Tablet);
