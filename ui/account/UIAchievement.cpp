/*
 * Turns an achievement name such as "QUIZ_12" into the text of a list row by looking up the id in
 * the data store. The row keeps the achievement it was last given, so a language change while it
 * is enabled can work out the label again.
 */
#include "ui/account/UIAchievement.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "content/DataManager.h"
#include "content/FollowLanguage.h"
#include "content/LocalizationText.h"

namespace {

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a" and "+5" give
// nothing.
std::optional<int> DecimalId(std::string_view text) {
    int id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

// The first entry of the list with that id, by its name.
template <class List, class Name>
std::string NameInList(const List& list, int id, Name name) {
    for (const auto& entry : list)
        if (entry && entry->id == id) return name(*entry);
    return {};
}

}  // namespace

std::string UIAchievement::Label(const std::string& name) {
    size_t first = name.find('_');
    if (first == std::string::npos) return OLD_ACHIEVEMENT;
    const std::string_view kind = std::string_view(name).substr(0, first);
    if (kind == "SHOOTING") return LocalizationText::GetText("@Shooting");
    if (kind != "EXHIBIT" && kind != "QUIZ" && kind != "TOUR" && kind != "ITEMSEARCH") return OLD_ACHIEVEMENT;
    size_t second = name.find('_', first + 1);
    // In "QUIZ_12_x" first is 4 and second is 7, so two characters, "12", are read. Without a
    // second underscore the length comes from npos and is huge, and substr stops at the end of the
    // name.
    std::optional<int> id = DecimalId(std::string_view(name).substr(first + 1, second - first - 1));
    DataManager* store = DataManager::instance.Get();
    if (!id || !store) return {};
    if (kind == "EXHIBIT") {
        auto item = store->GetBaseItemById(*id);
        return item ? item->name : std::string();
    }
    if (kind == "QUIZ") {
        auto quizzes = store->GetQuiz();
        return quizzes ? NameInList(*quizzes, *id, [](const DBQuiz& q) { return q.name; }) : std::string();
    }
    if (kind == "TOUR")
        return NameInList(store->GetTours(-1), *id, [](const DBTour& t) { return t.tourName; });
    auto searches = store->GetItemSearches();
    return searches ? NameInList(*searches, *id, [](const DBItemSearch& s) { return s.name; })
                    : std::string();
}

void UIAchievement::SetAchievement(const Achievement& achievement) {
    shown = achievement;
    if (pointsText) pointsText->text = std::to_string(achievement.points);
    if (achievementText) achievementText->text = Label(achievement.name);
}

void UIAchievement::OnEnabled() {
    FollowLanguage(*this, &UIAchievement::Localize, true);
}

void UIAchievement::OnDisabled() {
    FollowLanguage(*this, &UIAchievement::Localize, false);
}

void UIAchievement::Localize() {
    // A row enabled before its first SetAchievement has nothing in shown and keeps its text.
    if (shown && achievementText) achievementText->text = Label(shown->name);
}

HOST_COMPONENT(UIAchievement);
