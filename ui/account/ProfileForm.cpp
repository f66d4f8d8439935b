/*
 * Takes pictures from the platform's picker while the form is enabled and keeps each in two
 * shapes: a decoded sprite to show and the data URL to send.
 */
#include "ui/account/ProfileForm.h"

#include "content/GetImage.h"
#include "host/media/Texture.h"
#include "host/platform/PicturePicker.h"

void ProfileForm::OnEnabled() {
    newPicData.clear();
    host::PicturePicker::Offer(*this, [self = host::Ref<ProfileForm>(this)](const std::string& dataUrl) {
        if (self) self->ReceiveImage(dataUrl);
    });
}

void ProfileForm::OnDisabled() {
    host::PicturePicker::Withdraw(*this);
}

void ProfileForm::OnDestroyed() {
    ReleasePicked();
}

void ProfileForm::ReceiveImage(std::string dataUrl) {
    host::Sprite* sprite = GetImage::ImageDataToSprite(dataUrl);
    if (!sprite) return;
    BeforeNewPicture();
    // Releases the earlier picked sprite while picked still refers to it; the next line overwrites
    // that reference.
    ShowPicture(nullptr);
    picked = sprite;
    if (profilePic) profilePic->sprite = sprite;
    newPicData = std::move(dataUrl);
}

void ProfileForm::ShowPicture(host::Sprite* sprite) {
    ReleasePicked();
    if (profilePic) profilePic->sprite = sprite;
}

void ProfileForm::ReleasePicked() {
    if (host::Sprite* sprite = picked.Get()) {
        // The texture goes first because it is reached through the sprite.
        host::Destroy(sprite->texture.Get());
        host::Destroy(sprite);
    }
    picked.Reset();
}

std::string ProfileForm::Described(const std::string& dataUrl) {
    return dataUrl.empty() ? "(none)" : "(a data URL of " + std::to_string(dataUrl.size()) + " characters)";
}
