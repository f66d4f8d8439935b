/*
 * Answers two questions for the hall's tap code: whether a tap counts now, and whether an object
 * takes taps itself.
 */
#include "world/exhibits/HallTap.h"

#include "world/exhibits/ColliderAction.h"
#include "world/exhibits/CountryFlag.h"
#include "world/exhibits/TVScreen.h"
#include "world/exhibits/Tablet.h"
#include "world/halls/Seams.h"
#include "world/tours/Guide.h"

bool HallTapCounts() {
    return !Seams::TourInProgress() && !ColliderAction::PointerOverUI();
}

// A new kind of tap target belongs in this list, or ExhibitRaycaster will pick exhibits behind it.
bool IsHallTapTarget(const host::Object& object) {
    return object.GetComponent<TVScreen>() || object.GetComponent<Tablet>() ||
           object.GetComponent<CountryFlag>() || object.GetComponent<ColliderAction>() ||
           object.GetComponent<Guide>();
}
