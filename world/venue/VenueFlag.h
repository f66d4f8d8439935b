#pragma once
// A flag on the venue globe: a tap asks the panel hub for its venue.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "world/venue/Venue.h"

class VenueFlag : public host::Behaviour {
public:
    Venue venue;

    void OnTap() override;

    static constexpr auto Fields() { return std::make_tuple(host::json::Field("venue", &VenueFlag::venue)); }
};
