/*
 * Fills one row of the search list from a search record and passes the row's selection on to the
 * list that built it. SetSearchItem stores the record and the list first; the result, the language
 * refresh and the selection all read them later. While the row is enabled it follows the language,
 * and a refresh redraws the result alone.
 */
#include "ui/search/UIItemSearchItem.h"

#include <utility>

#include "content/FollowLanguage.h"
#include "content/ProfileController.h"
#include "content/UISpriteDownload.h"
#include "host/core/Math.h"
#include "ui/completion/ActivityRow.h"
#include "ui/search/UIItemSearchlist.h"

void UIItemSearchItem::SetSearchItem(std::shared_ptr<DBItemSearch> search, UIItemSearchlist* list) {
    searchItems = std::move(search);
    searchList = list;
    if (!searchItems) return;
    if (searchName) searchName->text = searchItems->name;
    if (searchDescription) searchDescription->text.clear();
    if (auto* download = GetObject().GetComponent<UISpriteDownload>())
        download->LoadSprite(searchItems->spriteUrl);
    // Here a rating of 0 lights no star (the quiz rows light one more).
    ui::LightStars(starImages, host::RoundHalfToEven(searchItems->rating), activeRating, inactiveRating);
    ShowResult();
}

// Needs searchItems to be set; both callers test it first. Without a ProfileController the result
// passed on is -1.
void UIItemSearchItem::ShowResult() {
    const int result =
        ProfileController::instance ? ProfileController::instance->GetItemSearchResult(searchItems->id) : -1;
    ui::ShowResult(resultObject.Get(), resultText.Get(), result,
                   static_cast<int>(searchItems->questions.size()));
}

void UIItemSearchItem::OnEnabled() {
    FollowLanguage(*this, &UIItemSearchItem::Localize, true);
}

void UIItemSearchItem::OnDisabled() {
    FollowLanguage(*this, &UIItemSearchItem::Localize, false);
}

void UIItemSearchItem::Localize() {
    // The list asks for rows to be shown before they are filled, so a row may be enabled with no
    // search yet.
    if (searchItems) ShowResult();
}

void UIItemSearchItem::SelectItemSearch() {
    if (searchList && searchItems) searchList->SelectItemSearch(searchItems);
}

void UIItemSearchItem::SetActiveColor(bool active) {
    if (backgroundImage) backgroundImage->color = active ? activeColor : inactiveColor;
}

HOST_COMPONENT(UIItemSearchItem);
