/*
 * Shows one question of a search and starts the hunt for its exhibit. A row keeps no status of its
 * own: it holds the search and a zero-based question number, and asks ItemSearchController for the
 * status whenever it redraws. Enabled rows are listed in the shared itemsList, through which a
 * search started from one row redraws the others as well.
 */
#include "ui/search/UISearchQuestionItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/DataManager.h"
#include "content/FollowLanguage.h"
#include "content/LocalizationText.h"
#include "content/UISpriteDownload.h"
#include "host/core/Log.h"
#include "host/formats/Text.h"
#include "ui/common/Sorting.h"

namespace {
// Upper-casing takes a locale because the mapping depends on the language: Turkish, for one, gives
// i a dotted capital.
std::string Upper(std::string_view key) {
    return host::text::ToUpper(LocalizationText::GetText(key), ui::ListLocale());
}
}  // namespace

void UISearchQuestionItem::OnEnabled() {
    // The test keeps a row from being listed twice and so redrawn twice by SetAllItemStatus.
    if (std::find(itemsList.begin(), itemsList.end(), this) == itemsList.end()) itemsList.push_back(this);
    FollowLanguage(*this, &UISearchQuestionItem::Localize, true);
}

void UISearchQuestionItem::OnDisabled() {
    // The list holds plain pointers that SetAllItemStatus calls through, so a row must leave it
    // when it is hidden.
    std::erase(itemsList, this);
    FollowLanguage(*this, &UISearchQuestionItem::Localize, false);
}

// Null without a search or with a number outside its questions: of three questions, 0 to 2 are
// found and 3 gives null. The result points into currentSearch, so it must not be kept after that
// search is replaced or its questions change.
const DBItemSearch::SearchQuestion* UISearchQuestionItem::Question() const {
    if (!currentSearch || questionNumber < 0 ||
        questionNumber >= static_cast<int>(currentSearch->questions.size()))
        return nullptr;
    return &currentSearch->questions[static_cast<size_t>(questionNumber)];
}

void UISearchQuestionItem::SetItem(int number, std::shared_ptr<DBItemSearch> itemSearch) {
    questionNumber = number;
    currentSearch = std::move(itemSearch);
    const DBItemSearch::SearchQuestion* question = Question();
    // The number and search are stored even when they name no question; the widgets then keep what
    // they showed.
    if (!question) return;
    if (questionText) questionText->text = question->question;
    ShowNumber();
    SetItemStatus();
}

SearchStatus UISearchQuestionItem::GetCurrentStatus() const {
    const DBItemSearch::SearchQuestion* question = Question();
    // Without a controller a question counts as not found, so a press passes the status test in
    // StartItemSearch and reaches the warning there.
    if (!question || !ItemSearchController::instance) return SearchStatus::NotFound;
    return ItemSearchController::instance->GetItemSearchStatus(currentSearch->id, question->exhibitId);
}

void UISearchQuestionItem::ShowNumber() {
    // Numbers are shown from one: questionNumber 0 reads as 1.
    if (numberText)
        numberText->text = LocalizationText::GetText("@Question") + " " + std::to_string(questionNumber + 1);
}

void UISearchQuestionItem::Localize() {
    if (!Question()) return;
    ShowNumber();
    ShowStatus(false);  // the found picture stays
}

void UISearchQuestionItem::SetItemStatus() {
    ShowStatus(true);
}

// Chooses sprite, label and colour by status, then applies them together. With loadPicture false a
// found question gets its texts again but its exhibit picture is not requested anew.
void UISearchQuestionItem::ShowStatus(bool loadPicture) {
    const DBItemSearch::SearchQuestion* question = Question();
    if (!question) return;
    host::Ref<host::Sprite> background;
    std::string label;
    host::Color colour = host::Color::White();
    switch (GetCurrentStatus()) {
        case SearchStatus::ItemFound: {
            background = foundSprite;
            label = Upper("@ItemFound");
            if (!loadPicture) break;
            std::shared_ptr<DBBaseItem> exhibit =
                DataManager::instance ? DataManager::instance->GetBaseItemById(question->exhibitId) : nullptr;
            auto* download = GetObject().GetComponent<UISpriteDownload>();
            // A missing exhibit is logged, while a row that merely lacks a UISpriteDownload is
            // passed over silently.
            if (exhibit && download)
                download->LoadSprite(exhibit->spriteUrl);
            else if (!exhibit)
                host::log::Warning("No catalogue entry for exhibit " + std::to_string(question->exhibitId) +
                                   " to picture the found question");
            break;
        }
        case SearchStatus::SearchInProgress:
            background = inProgressSprite;
            label = Upper("@Searching") + "...";
            colour = host::Color::Black();
            break;
        case SearchStatus::NotFound:
            background = activeSprite;
            label = Upper("@StartSearch");
            break;
        case SearchStatus::SearchFailed:
            // A failed question shares the sprite of a found one; its label and red colour tell
            // them apart.
            background = foundSprite;
            label = Upper("@SearchFailed");
            colour = host::Color::Red();
            break;
    }
    if (questionButtonImage) questionButtonImage->sprite = background;
    if (questionButtonText) {
        questionButtonText->text = label;
        questionButtonText->color = colour;
    }
}

void UISearchQuestionItem::StartItemSearch() {
    const DBItemSearch::SearchQuestion* question = Question();
    // A question being searched for, found or failed ignores the press.
    if (!question || GetCurrentStatus() != SearchStatus::NotFound) return;
    if (!ItemSearchController::instance) {
        host::log::Warning("There is no ItemSearchController to start the search with");
        return;
    }
    ItemSearchController::instance->StartItemSearch(currentSearch, question->exhibitId);
    // Rows naming the same exhibit ask for their status with the same ids, so more than this row
    // may have changed.
    SetAllItemStatus();
}

void UISearchQuestionItem::SetAllItemStatus() {
    // Over a copy: a refresh may show or hide rows.
    for (UISearchQuestionItem* item : std::vector<UISearchQuestionItem*>(itemsList)) item->SetItemStatus();
}

HOST_COMPONENT(UISearchQuestionItem);
