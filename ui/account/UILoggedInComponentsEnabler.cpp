/*
 * Switches two lists of objects to opposite states from one reading of the sign-in state, skipping
 * references the scene left unset.
 */
#include "ui/account/UILoggedInComponentsEnabler.h"

#include "content/ProfileController.h"

void UILoggedInComponentsEnabler::CheckLoggedStatus() {
    const bool signedIn = ProfileController::instance && ProfileController::instance->IsLoggedin();
    for (const auto& object : loggedInObjects)
        if (object) object->SetActive(signedIn);
    for (const auto& object : notLoggedObjects)
        if (object) object->SetActive(!signedIn);
}

HOST_COMPONENT(UILoggedInComponentsEnabler);
