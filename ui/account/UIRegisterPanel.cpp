/*
 * Resets the registration form at each showing and sends its fields to the account controller,
 * whose answer returns through AccountPanel's callbacks.
 */
#include "ui/account/UIRegisterPanel.h"

#include "ui/account/AccountForms.h"

void UIRegisterPanel::OnEnabled() {
    ProfileForm::OnEnabled();
    // The default sprite is only shown, not stored in picked, so the form does not destroy it;
    // newPicData stays empty until a picture is picked.
    ShowPicture(defaultProfilePic.Get());
    for (auto* field : {&firstName, &surname, &email, &password, &confirmPassword}) account::Clear(*field);
}

void UIRegisterPanel::Register() {
    ProfileController* controller = Controller("register with");
    if (!controller) return;
    // An earlier failure note stays until this attempt ends.
    Show(loadingPanel, true);
    controller->Register(account::TextOf(firstName), account::TextOf(surname), account::TextOf(email),
                         account::TextOf(password), account::TextOf(confirmPassword), newPicData, OnSuccess(),
                         OnFailure());
}

HOST_COMPONENT(UIRegisterPanel);
