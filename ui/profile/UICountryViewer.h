#pragma once
// The country viewer: a country's picture from the web server's country-flag folder.
#include <string>
#include <tuple>

#include "content/UISpriteDownload.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class UICountryViewer : public host::Behaviour {
public:
    host::Ref<UISpriteDownload> descriptionImage;

    // The server base URL followed by the folder of the country pictures.
    static std::string COUNTRY_INFO_URL();

    void OpenCountry(const std::string& countryFile);

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("descriptionImage", &UICountryViewer::descriptionImage));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("OpenCountry", &UICountryViewer::OpenCountry));
    }
};
