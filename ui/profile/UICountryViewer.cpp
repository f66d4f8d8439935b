#include "ui/profile/UICountryViewer.h"

#include "content/Constants.h"

std::string UICountryViewer::COUNTRY_INFO_URL() {
    // Read each time: the base URL is set from the command line at start-up.
    return Constants::APP_URL() + "QuelmWebGL/country_flags/";
}

void UICountryViewer::OpenCountry(const std::string& countryFile) {
    if (descriptionImage) descriptionImage->LoadSprite(COUNTRY_INFO_URL() + countryFile);
}

HOST_COMPONENT(UICountryViewer);
