/*
 * Builds the exhibit rows from four stored choices: halls, name, tags and order. Each setter
 * changes one choice and calls FilterSearch, which hands all four to UpdateExhibitList; that
 * filters the store's exhibits, sorts them and rebuilds the rows. The tag chips are built once,
 * before the first frame, and call back into the tag setters when they switch.
 */
#include "ui/exhibit/UIExhibitListPanel.h"

#include <algorithm>
#include <unordered_set>

#include "content/DataManager.h"
#include "host/core/Log.h"
#include "ui/common/ListBuilder.h"
#include "ui/common/UIBasicElementItem.h"
#include "ui/exhibit/ExhibitRow.h"
#include "ui/exhibit/FilterChips.h"

namespace {

// An exhibit with the keys the list orders by; the dates come from its catalogue entry.
struct Entry {
    // Shared with the store, so the row callback can still read the whole record after sorting.
    std::shared_ptr<DBExhibit> exhibit;
    std::string name;
    std::string addDate;  // empty without a catalogue entry
    int hitCounter = 0;
};

}  // namespace

void UIExhibitListPanel::OnEnabled() {
    FilterSearch();
}

void UIExhibitListPanel::OnBeforeFirstFrame() {
    DataManager* store = DataManager::instance.Get();
    auto tags = store ? store->GetTags() : nullptr;
    if (!tags || tags->empty()) return;
    ui::ListSpec spec{tagParentRoot, tagPrefab};
    spec.fillOrder = ui::FillOrder::FillThenShow;
    ui::BuildRows(spec, *tags, [this](host::Object& chip, const std::shared_ptr<DBTag>& tag) {
        if (auto* label = chip.GetComponentInChildren<host::TextWidget>(true)) label->text = tag->name;
        auto* item = chip.GetComponent<UITagItem>();
        // A chip without the component keeps its label but is tied to no list, so the error is
        // logged and the other chips are still built.
        if (!item) {
            host::log::Error("Tag item missing!");
            return;
        }
        item->SetTagItem(*this, tag);
    });
}

void UIExhibitListPanel::UpdateExhibitList(std::vector<int> sceneFilter, std::string nameFilter,
                                           std::vector<std::shared_ptr<DBTag>> tagFilter,
                                           Sorting sortingMethod) {
    DataManager* store = DataManager::instance.Get();
    // Returns before the rows are touched, so the list keeps what it showed.
    if (!store) {
        host::log::Warning("There is no DataManager to list the exhibits");
        return;
    }
    // The chosen tags add up: with exhibits 1 and 2 under one tag and 2 and 5 under another, 1, 2
    // and 5 pass.
    std::unordered_set<int> tagIds;
    for (const auto& tag : tagFilter)
        if (tag) tagIds.insert(tag->elementIds.begin(), tag->elementIds.end());
    const std::string locale = ui::ListLocale();
    const ui::NameFilter named(nameFilter, locale);
    std::vector<Entry> entries;
    for (auto& exhibit : store->GetExhibits(-1)) {
        bool inHall = sceneFilter.empty() ||
                      std::ranges::find(sceneFilter, static_cast<int>(exhibit->sceneId)) != sceneFilter.end();
        // Tests the chosen tags, not the collected ids, so a chosen tag without exhibits gives an
        // empty list instead of the full one.
        bool tagged = tagFilter.empty() || tagIds.contains(exhibit->id);
        if (!inHall || !named.Passes(exhibit->name) || !tagged) continue;
        // The entry may be missing; the exhibit is then listed with an empty date.
        auto item = store->GetBaseItemById(exhibit->id);
        entries.push_back({exhibit, exhibit->name, item ? item->addDate : std::string(), 0});
    }
    const int n = static_cast<int>(entries.size());
    ui::SortList(entries, sortingMethod, n - 1, n, locale);
    ui::BuildRows(ui::ListSpec{parentRoot, exhibitItemPrefab}, entries,
                  [](host::Object& row, const Entry& entry) {
                      if (auto* item = row.GetComponent<UIBasicElementItem>())
                          ui::FillExhibitRow(*item, *entry.exhibit);
                  });
}

void UIExhibitListPanel::FilterSearch() {
    UpdateExhibitList(searchSceneFilter, searchNameFilter, searchTagFilter, searchSorting);
}

void UIExhibitListPanel::SetNameFilter(std::string filter) {
    searchNameFilter = std::move(filter);
    FilterSearch();
}

void UIExhibitListPanel::SetSearchSort(Sorting sorting) {
    searchSorting = sorting;
    FilterSearch();
}

void UIExhibitListPanel::SetTagFilter(std::shared_ptr<DBTag> filteredTag) {
    // Tags are compared by pointer, so the same record is held once, and a chip has to remove with
    // the pointer it added.
    if (std::ranges::find(searchTagFilter, filteredTag) == searchTagFilter.end())
        searchTagFilter.push_back(std::move(filteredTag));
    FilterSearch();
}

void UIExhibitListPanel::RemoveTagFilter(std::shared_ptr<DBTag> filteredTag) {
    if (auto at = std::ranges::find(searchTagFilter, filteredTag); at != searchTagFilter.end())
        searchTagFilter.erase(at);
    FilterSearch();
}

void UIExhibitListPanel::SetSceneFilter(int scene) {
    // Added without a duplicate check, and removal takes out one occurrence: if two chips add hall
    // 3 and one is switched off, hall 3 stays selected.
    searchSceneFilter.push_back(scene);
    FilterSearch();
}

void UIExhibitListPanel::RemoveSceneFilter(int scene) {
    if (auto at = std::ranges::find(searchSceneFilter, scene); at != searchSceneFilter.end())
        searchSceneFilter.erase(at);
    FilterSearch();
}

HOST_COMPONENT(UIExhibitListPanel);
