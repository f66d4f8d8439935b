#include "world/exhibits/HallTap.h"

#include "world/exhibits/ColliderAction.h"
#include "world/halls/Seams.h"

bool HallTapCounts() {
    return !Seams::TourInProgress() && !ColliderAction::PointerOverUI();
}
