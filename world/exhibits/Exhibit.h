#pragma once
// An exhibit model placed in a hall: the catalogue record the hall loader gives it and the place
// where the guide stands to present it. The model's object carries the tag "Exhibit" and a
// collider.
#include <memory>
#include <string_view>
#include <tuple>

#include "content/Records.h"
#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class Exhibit : public host::Behaviour {
public:
    static constexpr std::string_view TAG = "Exhibit";

    std::shared_ptr<DBExhibit> dbExhibit;  // nothing until the hall loader places the model
    host::Vector3 guidePoint;              // world position; zero: none, the record's position serves

    void SetExhibit(std::shared_ptr<DBExhibit> newExhibit) { dbExhibit = std::move(newExhibit); }
    // Asks the panel hub to open this exhibit, unless a touch is over the interface.
    void OpenExhibit();

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("guidePoint", &Exhibit::guidePoint));
    }
};
