/*
 * Builds two sets of rows: one per search each time the list is enabled, and one per question when
 * a search is selected. Each search row is handed a pointer to this list, and its own
 * SelectItemSearch calls the one here to fill the question rows.
 */
#include "ui/search/UIItemSearchlist.h"

#include <vector>

#include "content/DataManager.h"
#include "host/core/Log.h"
#include "ui/common/ListBuilder.h"
#include "ui/search/UIItemSearchItem.h"
#include "ui/search/UISearchQuestionItem.h"
#include "ui/shell/ButtonGroupItem.h"

void UIItemSearchlist::OnEnabled() {
    if (!DataManager::instance) {
        host::log::Warning("There is no DataManager to list the item searches");
        return;
    }
    SharedList<DBItemSearch> searches = DataManager::instance->GetItemSearches();
    // A null list and an empty one both show the notice; an empty one then goes on to BuildRows
    // with nothing to add.
    if (noGamesText) noGamesText->SetActive(!searches || searches->empty());
    if (!searches) return;
    ui::ListSpec spec{parentRoot, itemPrefab};
    spec.fillOrder = ui::FillOrder::ShowThenFill;
    // The first row of this pass, not the first child: rows hidden by an earlier pass stay in
    // front of the new ones.
    host::Ref<ButtonGroupItem> first;
    ui::BuildRows(spec, *searches, [&](host::Object& row, const std::shared_ptr<DBItemSearch>& search) {
        if (auto* item = row.GetComponent<UIItemSearchItem>()) item->SetSearchItem(search, this);
        if (!first) first = row.GetComponent<ButtonGroupItem>();
    });
    // Left until after the loop, so that the rows already have their searches when the group's
    // events are raised.
    if (first) first->Activate();
}

void UIItemSearchlist::SelectItemSearch(std::shared_ptr<DBItemSearch> itemSearch) {
    if (!itemSearch) return;
    ui::ListSpec spec{questionRoot, questionPrefab};
    spec.fillOrder = ui::FillOrder::ShowThenFill;
    std::vector<int> numbers;
    // Rows get positions, not questions: three questions give 0, 1 and 2.
    for (size_t n = 0; n < itemSearch->questions.size(); ++n) numbers.push_back(static_cast<int>(n));
    ui::BuildRows(spec, numbers, [&](host::Object& row, int n) {
        if (auto* item = row.GetComponent<UISearchQuestionItem>()) item->SetItem(n, itemSearch);
    });
}

HOST_COMPONENT(UIItemSearchlist);
