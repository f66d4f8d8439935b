#include "ui/account/UILoginMenu.h"

#include "host/core/Log.h"
#include "ui/account/AccountSeams.h"

void UILoginMenu::OnEnabled() {
    const bool overExhibit = OverExhibitPanel();
    for (const auto& object : {closeButton, menuBackground})
        if (object) object->SetActive(!overExhibit);
    const host::SceneEvent<>& success = overExhibit ? exhibitPanelSuccesEvent : menuSucessEvent;
    if (loginPanel) loginPanel->SetSuccesEvent(success);
    if (registerPanel) registerPanel->SetSuccesEvent(success);
}

void UILoginMenu::BackAction() {
    (OverExhibitPanel() ? exhibitPanelBackAction : menuBackAction).InvokeFor(*this);
}

void UILoginMenu::ReturnToExhibitPanel(bool signedIn) {
    if (!AccountSeams::returnToExhibitPanel) {
        host::log::Warning("There is no exhibit panel to return to from the sign-in menu");
        return;
    }
    // A copy: the exhibit panel may empty its entry while it runs.
    auto returnTo = AccountSeams::returnToExhibitPanel;
    returnTo(signedIn);
}

HOST_COMPONENT(UILoginMenu);
