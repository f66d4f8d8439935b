#pragma once
// The profile edit form, filled from the signed-in visitor's record each time it is shown.
#include <string>
#include <tuple>
#include <utility>

#include "ui/account/ProfileForm.h"

class UISpriteDownload;

class UIEditProfile : public ProfileForm {
public:
    // Scene-set field.
    host::Ref<host::InputField> oldPassword;

    // Fills the form from the visitor's record (kept as it was when there is none), forgets a
    // picked picture and empties the three password fields.
    void OnEnabled() override;

    void SaveProfile();

    // The first name is the name up to its first blank, the surname all after it, blanks kept;
    // a name without a blank has an empty surname.
    static std::pair<std::string, std::string> SplitName(const std::string& name);

    static constexpr auto Fields() {
        return std::tuple_cat(ProfileForm::Fields(),
                              std::make_tuple(host::json::Field("oldPassword", &UIEditProfile::oldPassword)));
    }
    static constexpr auto Operations() {
        return std::tuple_cat(ProfileForm::FormOperations(),
                              std::make_tuple(host::Operation("SaveProfile", &UIEditProfile::SaveProfile)));
    }

protected:
    void BeforeNewPicture() override;

private:
    // The one that shows the visitor's stored picture.
    UISpriteDownload* PictureDownloader();
};
