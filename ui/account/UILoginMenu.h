#pragma once
// The sign-in menu holding the sign-in and registration forms. Opened over the exhibit panel it
// hides its own background and leads success and back to the exhibit panel's events; opened from
// anywhere else, to the menu's own. It opens on the sign-in form, and its close control stays.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"
#include "ui/account/UILoginPanel.h"
#include "ui/account/UIRegisterPanel.h"

class UILoginMenu : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::Object> exhibitPanel;  // the menu is over it while it is shown in the hierarchy
    host::Ref<host::Object> closeButton;
    host::Ref<host::Object> menuBackground;
    host::Ref<UIRegisterPanel> registerPanel;
    host::Ref<UILoginPanel> loginPanel;
    host::SceneEvent<> exhibitPanelBackAction;
    host::SceneEvent<> menuBackAction;
    host::SceneEvent<> exhibitPanelSuccesEvent;
    host::SceneEvent<> menuSucessEvent;

    // Chooses the success events of both forms.
    void OnEnabled() override;

    void BackAction();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("exhibitPanel", &UILoginMenu::exhibitPanel),
                               Field("closeButton", &UILoginMenu::closeButton),
                               Field("menuBackground", &UILoginMenu::menuBackground),
                               Field("registerPanel", &UILoginMenu::registerPanel),
                               Field("loginPanel", &UILoginMenu::loginPanel),
                               Field("exhibitPanelBackAction", &UILoginMenu::exhibitPanelBackAction),
                               Field("menuBackAction", &UILoginMenu::menuBackAction),
                               Field("exhibitPanelSuccesEvent", &UILoginMenu::exhibitPanelSuccesEvent),
                               Field("menuSucessEvent", &UILoginMenu::menuSucessEvent));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("BackAction", &UILoginMenu::BackAction));
    }

private:
    bool OverExhibitPanel() const { return exhibitPanel && exhibitPanel->ActiveInHierarchy(); }
};
