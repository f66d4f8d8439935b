#include "world/HallTap.h"

#include "world/ColliderAction.h"
#include "world/Seams.h"

bool HallTapCounts() {
    return !Seams::TourInProgress() && !ColliderAction::PointerOverUI();
}
