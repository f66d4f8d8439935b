#pragma once
// A country's flag in a hall: a tap opens the country viewer with that country's flag picture.
// Taps during a tour or through the interface do nothing.
#include <string>
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class CountryFlag : public host::Behaviour {
public:
    std::string countryPicName;  // file name of the flag picture on the web folder

    void OnTap() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("countryPicName", &CountryFlag::countryPicName));
    }
};
