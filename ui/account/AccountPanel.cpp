/*
 * Ends an account request on the panel: the derived forms hand the two callbacks made here to the
 * account controller, and its answer hides the loading panel, then either raises the form's
 * success event or shows the failure note.
 */
#include "ui/account/AccountPanel.h"

#include "host/core/Log.h"
#include "host/ui/TextWidget.h"

void AccountPanel::LoginSucessful() {
    Show(loadingPanel, false);
    Show(loginFailedNotification, false);
    // Raised last, so whatever the event runs finds the loading panel and the failure note already
    // hidden.
    RaiseSuccess();
}

void AccountPanel::LoginFailed(int64_t, const std::string& msg) {
    Show(loadingPanel, false);
    Show(loginFailedNotification, true);
    if (!loginFailedNotification) return;
    if (auto* text = loginFailedNotification->GetComponentInChildren<host::TextWidget>(true))
        text->text = msg;
}

ProfileController* AccountPanel::Controller(const char* operation) {
    ProfileController* controller = ProfileController::instance.Get();
    if (!controller) host::log::Warning(std::string("There is no account controller to ") + operation);
    return controller;
}

ProfileController::SuccessCallback AccountPanel::OnSuccess() {
    return [self = host::Ref<AccountPanel>(this)] {
        if (self) self->LoginSucessful();
    };
}

FailureCallback AccountPanel::OnFailure() {
    return [self = host::Ref<AccountPanel>(this)](int64_t code, const std::string& msg) {
        if (self) self->LoginFailed(code, msg);
    };
}
