/*
 * Fills the athlete page from one record in two stages. SetProfile writes the plain texts at once
 * and then starts FillMayLike, a task that adds the contest tabs, the suggestions and the media
 * strip one after the other. Tabs and panel work together by index: a pressed tab hands its number
 * to SetParticipationContest, which looks it up in the shared profile and starts FixContentFit for
 * the changed text.
 */
#include "ui/profile/UIPlayerProfile.h"

#include <string>
#include <utility>
#include <vector>

#include "content/DataManager.h"
#include "content/UISpriteDownload.h"
#include "ui/common/ListBuilder.h"
#include "ui/strip/UIEmbeddedMediaItem.h"
#include "ui/viewers/MayLike.h"

namespace {

// A text widget that the scene leaves unset is skipped, so a page may go without some of these
// texts.
void Write(const host::Ref<host::TextWidget>& widget, const std::string& value) {
    if (widget) widget->text = value;
}

}  // namespace

// A null record leaves the athlete now shown, and any fill still running, untouched.
void UIPlayerProfile::SetProfile(std::shared_ptr<DBProfile> record) {
    if (!record) return;
    // The fill of the athlete shown before would otherwise go on adding its rows beside this one.
    StopAllTasks();
    // Must be set before FillMayLike starts, since that task takes its record from this field.
    profile = std::move(record);
    const DBProfile& p = *profile;
    Write(playerName, p.name);
    Write(description, p.description);
    Write(country, p.country);
    Write(birthDate, p.birthDate);
    Write(birthPlace, p.birthPlace);
    Write(club, p.club);
    Write(coach, p.coach);
    Write(debutDate, p.debutDate);
    Write(wCupStarts, std::to_string(p.wCupStarts));
    // Total first, then the individual wins: 12 victories of which 9 individual read "12 (9
    // ind.)".
    Write(wCupVictories,
          std::to_string(p.wCupVictories) + " (" + std::to_string(p.wCupVictoriesInd) + " ind.)");
    Write(wCupMedals, p.wCupMedals);
    Write(olympicMedals, p.olympicMedals);
    Write(status, p.status);
    if (auto* picture = GetObject().GetComponent<UISpriteDownload>()) picture->LoadSprite(p.profilePicUrl);
    // The former athlete's tabs are put away now, because the new ones are built later by the
    // task.
    if (contestRoot) ui::HideRows(*contestRoot, 0);
    StartTask(FillMayLike());
}

host::Task UIPlayerProfile::FillMayLike() {
    // The task's own share of the record keeps it alive across the waits below, even if profile is
    // given another one.
    std::shared_ptr<DBProfile> shown = profile;
    if (!shown) co_return;

    // Rows are built from positions rather than contests, so that each tab knows the index it must
    // hand back to the panel.
    std::vector<int> contests;
    for (size_t i = 0; i < shown->participatedIn.size(); ++i) contests.push_back(static_cast<int>(i));
    host::Ref<UIPlayerProfile> self = this;
    host::Task tabs = ui::BuildRowsPerFrame<int>(
        ui::ListSpec{contestRoot, contestPrefab}, contests, [self, shown](host::Object& row, const int& i) {
            if (auto* label = row.GetComponent<host::TextWidget>())
                label->text = shown->participatedIn[static_cast<size_t>(i)].contestName;
            if (auto* tab = row.GetComponent<UIContestItem>()) {
                tab->SetContextItem(self.Get(), i);
                // The first tab starts out as the chosen one, to match the contest 0 opened below.
                tab->SetEnabled(i == 0);
            }
        });
    co_await tabs;
    SetParticipationContest(0);

    std::vector<ui::Suggestion> others;
    if (DataManager::instance)
        if (auto athletes = DataManager::instance->GetProfiles())
            for (const auto& athlete : *athletes)
                if (athlete) others.push_back({athlete->id, ui::HitCountOf(athlete->id)});
    // The athlete on show must not be suggested beside their own profile.
    ui::RemoveFirst(others, shown->id);
    host::Task suggestions =
        ui::FillMayLikeRows(mayLikeRoot, mayLikePrefab, ui::MayLikeIds(std::move(others)));
    co_await suggestions;

    FillMediaStrip(shown->relatedMediaElements, mediaRoot.Get(), mediaPrefab.Get(), mediaPlayer.Get(),
                   mediaPlayerObject.Get());
}

// An index outside the record is ignored: with three contests 0 to 2 pass, and with none even the
// 0 from FillMayLike is refused.
void UIPlayerProfile::SetParticipationContest(int index) {
    if (!profile || index < 0 || index >= static_cast<int>(profile->participatedIn.size())) return;
    const std::string& info = profile->participatedIn[static_cast<size_t>(index)].participationInfo;
    Write(contestDetailsBase, info);
    Write(contestDetails, info);
    // Started after both texts are written, so that the fit is made for the new contest's text.
    StartTask(FixContentFit());
}

host::Task UIPlayerProfile::FixContentFit() {
    // A new athlete or the panel's hiding may stop this during its wait: the page's fitter must
    // not stay off then.
    if (!generalContentSizeFitter) co_return;
    host::Task fix = ui::FixLayout({}, {generalContentSizeFitter, ui::LayoutFix::When::NextFrame});
    co_await fix;
}

void UIContestItem::SetContextItem(UIPlayerProfile* panel, int index) {
    playerProfilePanel = panel;
    contestIndex = index;
}

// Changes the details but not the look of any tab; that is left to SetEnabled.
void UIContestItem::OpenContest() {
    if (playerProfilePanel) playerProfilePanel->SetParticipationContest(contestIndex);
}

// The line shows on tabs that are not chosen, hence the negation.
void UIContestItem::SetEnabled(bool enabled) {
    if (lineObject) lineObject->SetActive(!enabled);
    if (text) text->color = enabled ? activeColor : inactiveColor;
}

HOST_COMPONENT(UIPlayerProfile);
HOST_COMPONENT(UIContestItem);
