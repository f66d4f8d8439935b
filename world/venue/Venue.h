#pragma once
// A venue of the globe, set in the scene on each of its flags.
#include <string>
#include <tuple>

#include "host/formats/Json.h"

struct Venue {
    std::string venueName;        // shown when there is no picture
    std::string descriptionFile;  // picture below the server's venue folder, or empty
    std::string url;              // the venue's web page

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("venueName", &Venue::venueName),
                               host::json::Field("descriptionFile", &Venue::descriptionFile),
                               host::json::Field("url", &Venue::url));
    }
};
