/*
 * Runs a task at each enabling that waits for the account controller to reload the profile and
 * then fills the list, the texts and the picture. SelectCategory and that task meet in FillList,
 * which reads selectedCategory and turns the controller's saved ids or achievements into rows
 * under contentRoot.
 */
#include "ui/account/UIProfilePanel.h"

#include <string>
#include <vector>

#include "content/ProfileController.h"
#include "host/core/Log.h"
#include "ui/account/UIAchievement.h"
#include "ui/common/ListBuilder.h"
#include "ui/common/UIBasicElementItem.h"

namespace {

void Show(const host::Ref<host::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const host::Ref<host::TextWidget>& widget, const std::string& text) {
    if (widget) widget->text = text;
}

}  // namespace

void UIProfilePanel::OnEnabled() {
    // Ends a load still running, so that two loads do not both fill the panel.
    StopAllTasks();
    StartTask(LoadProfileInfo());
}

void UIProfilePanel::OpenOrLogin() {
    const bool signedIn = ProfileController::instance && ProfileController::instance->IsLoggedin();
    Show(signedIn ? profilePanel : loginPanel, true);
}

void UIProfilePanel::LogOut() {
    // The panels switch before the controller is looked up, so the sign-in panel appears even when
    // there is none to sign out of.
    Show(profilePanel, false);
    Show(loginPanel, true);
    if (ProfileController* controller = ProfileController::instance.Get()) {
        controller->LogOut();
    } else {
        host::log::Warning("There is no account controller to sign out of");
    }
}

void UIProfilePanel::SelectCategory(ProfileListCategory category) {
    selectedCategory = category;
    FillList();
}

void UIProfilePanel::FillList() {
    ProfileController* controller = ProfileController::instance.Get();
    if (!controller) {
        host::log::Warning("There is no account controller to list the profile from");
        return;
    }
    auto fillItem = [](host::Object& row, int id) {
        if (auto* item = row.GetComponent<UIBasicElementItem>()) item->SetItem(id);
    };
    // Each case returns, so only a value outside the enumeration, such as 3, gets past the switch.
    switch (selectedCategory) {
        case ProfileListCategory::Exhibits:
            // Exhibits and materials share the row prefab and fillItem and differ only in their
            // ids. A list the controller does not have counts as empty.
            ui::BuildRows(ui::ListSpec{contentRoot, materialPrefab},
                          controller->GetSavedExhibits().value_or(std::vector<int>{}), fillItem);
            return;
        case ProfileListCategory::Materials:
            ui::BuildRows(ui::ListSpec{contentRoot, materialPrefab},
                          controller->GetSavedMaterials().value_or(std::vector<int>{}), fillItem);
            return;
        case ProfileListCategory::Achievements:
            ui::BuildRows(ui::ListSpec{contentRoot, achievementPrefab},
                          controller->GetAchievements().value_or(std::vector<Achievement>{}),
                          [](host::Object& row, const Achievement& achievement) {
                              if (auto* shown = row.GetComponent<UIAchievement>())
                                  shown->SetAchievement(achievement);
                          });
            return;
    }
    // Any other value lists nothing.
    if (contentRoot) ui::HideRows(*contentRoot, 0);
}

host::Task UIProfilePanel::LoadProfileInfo() {
    // Held as a Ref, not a plain pointer, because the controller may go while the task waits for
    // the reload; the check after FillList then ends the task before the texts are read from it.
    host::Ref<ProfileController> controller = ProfileController::instance.Get();
    if (controller) {
        host::Task reload = controller->ReloadProfile();
        co_await reload;
    }
    // Called even without a controller: FillList then logs the warning and leaves the rows as they
    // were.
    FillList();
    if (!controller) co_return;
    SetText(achievementPointsText, std::to_string(controller->GetAchievementPoints()));
    SetText(nameText, controller->GetProfileName());
    SetText(emailText, controller->GetEmail());
    if (profilePic) profilePic->LoadSprite(controller->GetPicUrl());
}

HOST_COMPONENT(UIProfilePanel);
