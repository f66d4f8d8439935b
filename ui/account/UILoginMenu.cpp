#include "ui/account/UILoginMenu.h"

#include "host/core/Log.h"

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

HOST_COMPONENT(UILoginMenu);
