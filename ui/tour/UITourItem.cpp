#include "ui/tour/UITourItem.h"

#include <cfenv>
#include <cmath>

#include "content/UISpriteDownload.h"
#include "host/core/Log.h"
#include "world/tours/TourController.h"

int UITourItem::LitUpTo(float rating) {
    // nearbyint rounds in the current mode, which is to nearest, a half to even.
    return static_cast<int>(std::nearbyint(rating));
}

void UITourItem::SetTourItem(std::shared_ptr<DBTour> newTour) {
    tour = std::move(newTour);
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
