#include "world/CountryFlag.h"

#include "world/HallTap.h"
#include "world/Seams.h"

void CountryFlag::OnTap() {
    if (HallTapCounts()) AskPanelHub(Seams::openCountry, "country " + countryPicName, countryPicName);
}

HOST_COMPONENT(CountryFlag);
