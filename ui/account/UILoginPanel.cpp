/*
 * Sends the typed e-mail and password, or a Facebook sign-in, to the account controller, whose
 * answer returns through the callbacks AccountPanel makes.
 */
#include "ui/account/UILoginPanel.h"

#include "ui/account/AccountForms.h"

void UILoginPanel::OnEnabled() {
    account::Clear(emailText);
    account::Clear(passwordText);
}

void UILoginPanel::LogIn() {
    ProfileController* controller = Controller("sign in with");
    if (!controller) return;
    // An earlier failure note is hidden only once a controller is found; without one the panel
    // stays as it was.
    Show(loginFailedNotification, false);
    Show(loadingPanel, true);
    controller->LogInMail(account::TextOf(emailText), account::TextOf(passwordText), OnSuccess(),
                          OnFailure());
}

void UILoginPanel::LogInFacebook() {
    ProfileController* controller = Controller("sign in with Facebook with");
    if (!controller) return;
    Show(loginFailedNotification, false);
    controller->FacebookLogin(OnSuccess(), OnFailure());
}

void UILoginPanel::LogInVK() {
    LogInFacebook();
}

HOST_COMPONENT(UILoginPanel);
