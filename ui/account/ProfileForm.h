#pragma once
// What the registration and profile edit forms share: the visitor's names, e-mail, new password
// with its repetition, and a picture the visitor picks. While shown, the form takes the pictures
// that the platform's picture picker hands over (host::PicturePicker).
#include <string>
#include <tuple>

#include "host/media/Sprite.h"
#include "host/scene/SceneEvent.h"
#include "host/ui/InputField.h"
#include "host/ui/Picture.h"
#include "ui/account/AccountPanel.h"

class ProfileForm : public AccountPanel {
public:
    // Scene-set fields.
    host::Ref<host::InputField> firstName;
    host::Ref<host::InputField> surname;
    host::Ref<host::InputField> email;
    host::Ref<host::InputField> password;
    host::Ref<host::InputField> confirmPassword;
    host::Ref<host::Picture> profilePic;
    host::SceneEvent<> successEvent;

    // Run-time field: the picked picture as a data URL, empty when none was picked since shown.
    std::string newPicData;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void SetSuccesEvent(const host::SceneEvent<>& event) { successEvent = event; }
    // Bound to the picture control; the picture arrives through ReceiveImage.
    void UploadProfileImage() {}
    // A PNG or JPEG data URL that decodes becomes the shown picture and newPicData; anything
    // else changes nothing (GetImage logs why).
    void ReceiveImage(std::string dataUrl);

    static constexpr auto Fields() {
        using host::json::Field;
        return std::tuple_cat(
            AccountPanel::Fields(),
            std::make_tuple(Field("firstName", &ProfileForm::firstName),
                            Field("surname", &ProfileForm::surname), Field("email", &ProfileForm::email),
                            Field("password", &ProfileForm::password),
                            Field("confirmPassword", &ProfileForm::confirmPassword),
                            Field("profilePic", &ProfileForm::profilePic),
                            Field("successEvent", &ProfileForm::successEvent)));
    }
    static constexpr auto FormOperations() {
        using host::Operation;
        return std::make_tuple(Operation("UploadProfileImage", &ProfileForm::UploadProfileImage),
                               Operation("ReceiveImage", &ProfileForm::ReceiveImage));
    }

protected:
    void RaiseSuccess() override { successEvent.InvokeFor(*this); }
    // Just before a picked picture is shown.
    virtual void BeforeNewPicture() {}
    // Shows a picture of the scene's in profilePic, letting go of a picked one.
    void ShowPicture(host::Sprite* sprite);
    // A data URL's length, never its data.
    static std::string Described(const std::string& dataUrl);

private:
    void ReleasePicked();
    host::Ref<host::Sprite> picked;  // made from a picked picture; this form owns it
};
