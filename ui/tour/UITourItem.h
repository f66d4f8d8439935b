#pragma once
// A row of the tour list: the tour's name, its picture and its rating in stars; its button starts
// the tour.
#include <memory>
#include <tuple>
#include <vector>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/media/Sprite.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Picture.h"
#include "host/ui/TextWidget.h"

class UITourItem : public host::Behaviour {
public:
    host::Ref<host::TextWidget> tourName;
    host::Ref<host::TextWidget> tourLocation;
    host::Ref<host::Sprite> activeRating;
    host::Ref<host::Sprite> inactiveRating;
    std::vector<host::Ref<host::Picture>> starImages;  // in order
    std::shared_ptr<DBTour> tour;

    void SetTourItem(std::shared_ptr<DBTour> newTour);
    void StartTour();

    // Stars lit for a rating: the rating rounded to the nearest whole number, a half to the even
    // one, and every star up to that index.
    static int LitUpTo(float rating);

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("tourName", &UITourItem::tourName),
                               Field("tourLocation", &UITourItem::tourLocation),
                               Field("activeRating", &UITourItem::activeRating),
                               Field("inactiveRating", &UITourItem::inactiveRating),
                               Field("starImages", &UITourItem::starImages));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("StartTour", &UITourItem::StartTour));
    }
};
