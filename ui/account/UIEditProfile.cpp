/*
 * Fills the edit form from the signed-in visitor's record and sends the edited fields to the
 * account controller. The picture has two sources: a UISpriteDownload among the children loads the
 * stored one, and ProfileForm receives a picked one, which ends that download.
 */
#include "ui/account/UIEditProfile.h"

#include "content/UISpriteDownload.h"
#include "host/core/Log.h"
#include "ui/account/AccountForms.h"

std::pair<std::string, std::string> UIEditProfile::SplitName(const std::string& name) {
    // "Ana Maria Silva" gives "Ana" and "Maria Silva"; a leading blank gives an empty first name.
    size_t blank = name.find(' ');
    if (blank == std::string::npos) return {name, {}};
    return {name.substr(0, blank), name.substr(blank + 1)};
}

void UIEditProfile::OnEnabled() {
    ProfileForm::OnEnabled();
    // The base call has emptied newPicData but not the sprite picked in an earlier showing; this
    // releases it, so the picture shown and the data to be saved start out in step.
    ShowPicture(nullptr);
    ProfileController* controller = ProfileController::instance.Get();
    if (auto user = controller ? controller->LoggedInUser() : nullptr) {
        auto [first, last] = SplitName(user->name);
        account::SetTextOf(firstName, first);
        account::SetTextOf(surname, last);
        account::SetTextOf(email, user->email);
        if (auto* downloader = PictureDownloader()) downloader->LoadSprite(user->profilePicUrl);
    }
    // Done outside the record check, so typed passwords go even when nobody is signed in.
    for (auto* field : {&password, &confirmPassword, &oldPassword}) account::Clear(*field);
}

void UIEditProfile::SaveProfile() {
    ProfileController* controller = Controller("save the profile with");
    if (!controller) return;
    Show(loadingPanel, true);
    host::log::Info("newPicData: " + Described(newPicData));
    controller->UpdateProfile(account::TextOf(firstName), account::TextOf(surname), account::TextOf(email),
                              account::TextOf(oldPassword), account::TextOf(password),
                              account::TextOf(confirmPassword), newPicData, OnSuccess(), OnFailure());
}

void UIEditProfile::BeforeNewPicture() {
    if (profilePic) profilePic->color = host::Color::White();
    // The stored picture still on its way would replace the picked one, which is what is saved:
    // an empty address ends that download.
    if (auto* downloader = PictureDownloader()) downloader->LoadSprite({});
}

UISpriteDownload* UIEditProfile::PictureDownloader() {
    return GetObject().GetComponentInChildren<UISpriteDownload>();
}

HOST_COMPONENT(UIEditProfile);
