#pragma once
// The signed-in visitor's profile: name, e-mail, picture, points and one of three lists chosen by
// tabs (saved exhibits, saved materials, completed achievements). Each showing first reloads the
// visitor's record from the server, then fills the panel; a tab change only rebuilds the list.
#include <cstdint>
#include <tuple>

#include "content/UISpriteDownload.h"
#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"

enum class ProfileListCategory : int32_t { Exhibits = 0, Materials = 1, Achievements = 2 };

class UIProfilePanel : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::Object> loginPanel;
    host::Ref<host::Object> profilePanel;
    host::Ref<host::TextWidget> achievementPointsText;
    host::Ref<host::TextWidget> nameText;
    host::Ref<host::TextWidget> emailText;
    host::Ref<UISpriteDownload> profilePic;
    host::Ref<host::Object> materialPrefab;     // carries a UIBasicElementItem
    host::Ref<host::Object> achievementPrefab;  // carries a UIAchievement
    host::Ref<host::Object> contentRoot;

    // Run-time field: kept while the panel is hidden.
    ProfileListCategory selectedCategory = ProfileListCategory::Exhibits;

    void OnEnabled() override;
    void OnDisabled() override { StopAllTasks(); }

    // Shows the profile while a visitor is signed in, otherwise the sign-in panel; hides nothing.
    void OpenOrLogin();
    void LogOut();
    void SelectCategory(ProfileListCategory category);
    void FillList();

    host::Task LoadProfileInfo();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("loginPanel", &UIProfilePanel::loginPanel),
                               Field("profilePanel", &UIProfilePanel::profilePanel),
                               Field("achievementPointsText", &UIProfilePanel::achievementPointsText),
                               Field("nameText", &UIProfilePanel::nameText),
                               Field("emailText", &UIProfilePanel::emailText),
                               Field("profilePic", &UIProfilePanel::profilePic),
                               Field("materialPrefab", &UIProfilePanel::materialPrefab),
                               Field("achievementPrefab", &UIProfilePanel::achievementPrefab),
                               Field("contentRoot", &UIProfilePanel::contentRoot));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("OpenOrLogin", &UIProfilePanel::OpenOrLogin),
                               Operation("LogOut", &UIProfilePanel::LogOut),
                               Operation("SelectCategory", &UIProfilePanel::SelectCategory),
                               Operation("FillList", &UIProfilePanel::FillList));
    }
};
