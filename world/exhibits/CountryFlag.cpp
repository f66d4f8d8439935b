/*
 * Passes countryPicName twice: inside the text of a possible warning and as the hub's argument.
 */
#include "world/exhibits/CountryFlag.h"

#include "world/exhibits/HallTap.h"
#include "world/halls/Seams.h"

void CountryFlag::OnTap() {
    if (HallTapCounts()) AskPanelHub(Seams::openCountry, "country " + countryPicName, countryPicName);
}

HOST_COMPONENT(CountryFlag);
