#pragma once
// The registration form. Every field goes to the server as typed.
#include <tuple>

#include "host/media/Sprite.h"
#include "ui/account/ProfileForm.h"

class UIRegisterPanel : public ProfileForm {
public:
    // Scene-set field: shown until the visitor picks a picture.
    host::Ref<host::Sprite> defaultProfilePic;

    // Forgets a picked picture, shows the default one and empties the form.
    void OnEnabled() override;

    void Register();

    static constexpr auto Fields() {
        return std::tuple_cat(
            ProfileForm::Fields(),
            std::make_tuple(host::json::Field("defaultProfilePic", &UIRegisterPanel::defaultProfilePic)));
    }
    static constexpr auto Operations() {
        return std::tuple_cat(ProfileForm::FormOperations(),
                              std::make_tuple(host::Operation("Register", &UIRegisterPanel::Register)));
    }
};
