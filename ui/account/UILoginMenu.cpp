#include "ui/account/UILoginMenu.h"

#include "host/core/Log.h"

void UILoginMenu::OnEnabled() {
    const bool overExhibit = OverExhibitPanel();
    // Over the exhibit the menu drops its background, so the exhibit shows around the form, but
    // keeps its close control: the exhibit panel beneath has none the visitor can reach.
    if (closeButton) closeButton->SetActive(true);
    if (menuBackground) menuBackground->SetActive(!overExhibit);
    // The menu always opens on the sign-in form, whichever form was left open.
    if (loginPanel) loginPanel->GetObject().SetActive(true);
    if (registerPanel) registerPanel->GetObject().SetActive(false);
    const host::SceneEvent<>& success = overExhibit ? exhibitPanelSuccesEvent : menuSucessEvent;
    if (loginPanel) loginPanel->SetSuccesEvent(success);
    if (registerPanel) registerPanel->SetSuccesEvent(success);
}

void UILoginMenu::BackAction() {
    (OverExhibitPanel() ? exhibitPanelBackAction : menuBackAction).InvokeFor(*this);
}

HOST_COMPONENT(UILoginMenu);
