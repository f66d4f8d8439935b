#pragma once
// The sign-in form: e-mail and password, or the Facebook sign-in (the VK control runs the same).
#include <tuple>

#include "host/scene/SceneEvent.h"
#include "host/ui/InputField.h"
#include "ui/account/AccountPanel.h"

class UILoginPanel : public AccountPanel {
public:
    // Scene-set fields.
    host::Ref<host::InputField> emailText;
    host::Ref<host::InputField> passwordText;
    // The sign-in menu replaces it each time it is shown.
    host::SceneEvent<> successfullLoginEvent;

    // Empties both fields.
    void OnEnabled() override;

    void LogIn();
    // No loading panel: the provider's own dialog is in front.
    void LogInFacebook();
    void LogInVK();
    void SetSuccesEvent(const host::SceneEvent<>& event) { successfullLoginEvent = event; }

    static constexpr auto Fields() {
        using host::json::Field;
        return std::tuple_cat(
            AccountPanel::Fields(),
            std::make_tuple(Field("emailText", &UILoginPanel::emailText),
                            Field("passwordText", &UILoginPanel::passwordText),
                            Field("successfullLoginEvent", &UILoginPanel::successfullLoginEvent)));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("LogIn", &UILoginPanel::LogIn),
                               Operation("LogInFacebook", &UILoginPanel::LogInFacebook),
                               Operation("LogInVK", &UILoginPanel::LogInVK));
    }

protected:
    void RaiseSuccess() override { successfullLoginEvent.InvokeFor(*this); }
};
