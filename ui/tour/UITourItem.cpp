/*
 * Fills one row from a tour record and later hands that same record to the TourController.
 * SetTourItem must run first, since StartTour passes on whatever tour it stored.
 */
#include "ui/tour/UITourItem.h"

#include "content/UISpriteDownload.h"
#include "host/core/Log.h"
#include "host/core/Math.h"
#include "world/tours/TourController.h"

// 2.5 rounds to 2, which lights stars 0, 1 and 2; a rating that rounds below zero lights none.
int UITourItem::LitUpTo(float rating) {
    // Saturating: a rating out of int's range or NaN from the server is no cast to trip on.
    return host::RoundHalfToEven(rating);
}

void UITourItem::SetTourItem(std::shared_ptr<DBTour> newTour) {
    tour = std::move(newTour);
    // A null tour is still stored, but the row keeps its earlier texts and picture.
    if (!tour) return;
    if (tourName) tourName->text = tour->tourName;
    if (tourLocation) tourLocation->text.clear();
    if (auto* download = GetObject().GetComponent<UISpriteDownload>())
        download->LoadSprite(tour->spriteUrl);
    else
        host::log::Warning(GetObject().name + " has no UISpriteDownload for the tour's picture");
    const int lit = LitUpTo(tour->tourRating);
    for (size_t i = 0; i < starImages.size(); ++i)
        if (host::Picture* star = starImages[i].Get())
            star->sprite = static_cast<int>(i) <= lit ? activeRating : inactiveRating;
}

void UITourItem::StartTour() {
    if (!TourController::instance) {
        host::log::Warning("There is no TourController to start the tour with");
        return;
    }
    TourController::instance->StartTour(tour);
}

HOST_COMPONENT(UITourItem);
