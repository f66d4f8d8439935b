/*
 * Builds the library's toggles from the catalogue, keeps the user's choices and turns them into
 * the visible list. OnCreated makes the toggles, which hold a handle back to the library; their
 * presses reach the setters, and each setter changes one choice and calls FilterSearch. That
 * rebuilds the list at once or asks for one rebuild at the end of the frame. UpdateExhibitList
 * then narrows a copy of the catalogue by theme, counts the types, narrows by type and name, sorts
 * and fills the rows.
 */
#include "ui/library/UILibrary.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "content/DataManager.h"
#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/ui/Toggle.h"
#include "ui/common/ListBuilder.h"
#include "ui/common/UIBasicElementItem.h"
#include "ui/library/UIThemeToggle.h"
#include "world/hub/HubPanels.h"

namespace {

// The hub reaches the library through its panel object.
const bool hubEntry = [] {
    HubPanels::setVideoFilterOnly = [](host::Object& panel) {
        if (auto* library = panel.GetComponent<UILibrary>()) library->SetVideoFilterOnly();
    };
    return true;
}();

// A toggle's object is named after what it chooses, so that a visit can aim at it.
std::string ObjectName(const std::string& prefix, const std::string& label) {
    // Spaces and slashes are dropped: the prefix Type with the label "Audio / Video" gives
    // TypeAudioVideo.
    std::string name = prefix;
    for (char c : label)
        if (c != ' ' && c != '/') name += c;
    return name;
}

bool IsExhibit(const DBBaseItem& item) {
    return item.itemTypeId == ItemType::Exhibit;
}

template <class T>
void AddToSwitcher(const host::Ref<UIToggleGroupSwitcher>& switcher, const T& behaviour) {
    // The behaviour's type is a template parameter, so the compiler needs the word template to
    // read GetComponent as one.
    if (auto* toggle = behaviour.GetObject().template GetComponent<host::Toggle>(); toggle && switcher)
        switcher->AddToggle(toggle);
}

}  // namespace

void UILibrary::OnCreated() {
    BuildTypeToggles();
    BuildThemeToggles();
}

void UILibrary::OnEnabled() {
    FilterSearch();
}

void UILibrary::OnDisabled() {
    StopAllTasks();
    // A stopped rebuild never gets to clear the flag itself. Left set, it would make FilterSearch
    // return early on every later request within a frame.
    rebuildAsked = false;
}

void UILibrary::BuildTypeToggles() {
    DataManager* store = DataManager::instance.Get();
    SharedList<DBBaseItem> items = store ? store->GetBaseItems() : nullptr;
    if (!items || !typesPrefab || !typesRoot) return;
    // Gathers each word once, in the order in which the catalogue first shows it, and that is the
    // order of the toggles.
    std::vector<std::string> words;
    for (const auto& item : *items)
        if (!IsExhibit(*item) && !item->itemType.empty() &&
            std::find(words.begin(), words.end(), item->itemType) == words.end())
            words.push_back(item->itemType);
    for (const std::string& word : words) {
        // Every type starts out chosen. This comes before the row is made, so a type whose toggle
        // cannot be built is still listed.
        searchTypeFilter.push_back(word);
        host::Object* made = ui::TakeRow(*typesPrefab, *typesRoot);
        if (!made) continue;
        auto* filter = made->GetComponent<UITypeItemFilter>();
        if (!filter) {
            // Left hidden: a toggle without its behaviour could filter nothing.
            host::log::Error("type item missing!");
            continue;
        }
        uiTypeItemFilter.emplace_back(filter);
        made->name = ObjectName("Type", word);
        // Done before the row is shown, so the toggle knows its library and type when its first
        // callbacks run.
        filter->SetItemFilter(this, word);
        made->SetActive(true);
        AddToSwitcher(toggleGroupSwitcher, *filter);
    }
}

void UILibrary::BuildThemeToggles() {
    DataManager* store = DataManager::instance.Get();
    SharedList<DBTheme> themes = store ? store->GetThemes() : nullptr;
    if (!themes || !themePrefab || !themeParentRoot) return;
    for (const auto& theme : *themes) {
        host::Object* made = ui::TakeRow(*themePrefab, *themeParentRoot);
        if (!made) continue;
        auto* toggle = made->GetComponent<UIThemeToggle>();
        if (!toggle) {
            host::log::Error("Theme item missing!");
            continue;
        }
        made->name = ObjectName("Theme", theme->name);
        // Must precede the toggle's first frame, when it switches its own theme on through these
        // two values.
        toggle->SetThemeItem(this, theme);
        made->SetActive(true);
        AddToSwitcher(themeGroupToggle, *toggle);
    }
}

void UILibrary::UpdateExhibitList(const std::string& nameFilter,
                                  const std::vector<std::shared_ptr<DBTheme>>& themeFilter,
                                  Sorting sortingMethod) {
    DataManager* store = DataManager::instance.Get();
    SharedList<DBBaseItem> catalogue = store ? store->GetBaseItems() : nullptr;
    // A copy of the list, because the steps below erase and reorder, and the store's shared list
    // must stay as it is. The entries themselves are shared, not copied.
    List<DBBaseItem> entries = catalogue ? *catalogue : List<DBBaseItem>{};

    // The union of the chosen themes: with themes holding ids 1, 2 and 2, 5, the entries 1, 2 and
    // 5 stay. With no theme chosen the set is empty, and so is the list.
    std::unordered_set<int> themeIds;
    for (const auto& theme : themeFilter)
        if (theme) themeIds.insert(theme->elementIds.begin(), theme->elementIds.end());
    std::erase_if(entries, [&](const auto& entry) { return !themeIds.contains(entry->id); });

    // Counted after the theme filter but before the type and name filters, so switching a type off
    // or typing a name does not change the numbers on the toggles.
    UpdateTypeCounts(entries);

    const std::string locale = ui::ListLocale();
    const ui::NameFilter filter(nameFilter, locale);
    // Exhibits drop out here too: BuildTypeToggles gathers no word from them.
    std::erase_if(entries, [&](const auto& entry) {
        if (std::find(searchTypeFilter.begin(), searchTypeFilter.end(), entry->itemType) ==
            searchTypeFilter.end())
            return true;
        return !filter.Passes(entry->name);
    });

    const int n = static_cast<int>(entries.size());
    // Sorts everything, brings the most viewed to the front, then sorts that head again by the
    // chosen order. With 10 entries the bounds passed are 9 and 10, then 3 and 4; with 2 entries
    // they are 1 and 2 both times. An empty list passes -1 and 0, which is why n is a signed int.
    ui::SortList(entries, sortingMethod, n - 1, n, locale);
    ui::MostViewedFirst(entries, MOST_VIEWED_NUMBER);
    ui::SortList(entries, sortingMethod, std::min(n - 1, MOST_VIEWED_NUMBER - 1),
                 std::min(n, MOST_VIEWED_NUMBER), locale);

    ui::ListSpec spec{parentRoot, itemPrefab, FIRST_ROW_INDEX, ui::FillOrder::ShowThenFill};
    ui::BuildRows(spec, entries, [](host::Object& row, const std::shared_ptr<DBBaseItem>& entry) {
        if (auto* item = row.GetComponent<UIBasicElementItem>()) item->SetItem(entry->id);
    });
}

void UILibrary::UpdateTypeCounts(const List<DBBaseItem>& entries) {
    std::map<std::string, int> counts;
    for (const auto& entry : entries)
        if (!IsExhibit(*entry)) ++counts[entry->itemType];
    for (const host::Ref<UITypeItemFilter>& ref : uiTypeItemFilter) {
        UITypeItemFilter* toggle = ref.Get();
        if (!toggle || toggle->itemType.empty()) {
            host::log::Warning("Type " + (toggle ? toggle->itemType : std::string()) +
                               " missing from dictionary!");
            continue;
        }
        auto found = counts.find(toggle->itemType);
        // A type with no entry left shows 0 instead of keeping its old number. Two videos and one
        // audio give "Video (2)" and "Audio (1)".
        toggle->UpdateNameCount(found == counts.end() ? 0 : found->second);
    }
}

void UILibrary::SortList(List<DBBaseItem>& libraryItems, Sorting sortingMethod, int sortingNumber,
                         int lastSortedIndex) {
    ui::SortList(libraryItems, sortingMethod, sortingNumber, lastSortedIndex, ui::ListLocale());
}

void UILibrary::FilterSearch() {
    // Many toggles may ask in one frame (every theme toggle on its first frame, a group switch):
    // within a frame the list is rebuilt once, at its end, with the choices as they are by then.
    if (!host::Host::Current().InFrame() || !GetObject().ActiveInHierarchy()) {
        UpdateExhibitList(searchNameFilter, searchThemeFilter, searchSorting);
        return;
    }
    if (rebuildAsked) return;
    rebuildAsked = true;
    StartTask(RebuildAtEndOfFrame());
}

host::Task UILibrary::RebuildAtEndOfFrame() {
    co_await host::EndOfFrame();
    // Cleared before the rebuild, so that a change made while the list is being built can ask for
    // another one.
    rebuildAsked = false;
    UpdateExhibitList(searchNameFilter, searchThemeFilter, searchSorting);
}

void UILibrary::SetNameFilter(std::string filter) {
    searchNameFilter = std::move(filter);
    FilterSearch();
}

void UILibrary::SetSearchSort(Sorting sorting) {
    searchSorting = sorting;
    FilterSearch();
}

void UILibrary::SetThemeFilter(std::shared_ptr<DBTheme> filteredTag) {
    // Themes are compared by pointer, so adding and removing must use the same shared object.
    if (std::find(searchThemeFilter.begin(), searchThemeFilter.end(), filteredTag) == searchThemeFilter.end())
        searchThemeFilter.push_back(std::move(filteredTag));
    FilterSearch();
}

void UILibrary::RemoveThemeFilter(const std::shared_ptr<DBTheme>& filteredTag) {
    std::erase(searchThemeFilter, filteredTag);
    FilterSearch();
}

void UILibrary::SetTypeFilter(bool enabled, const std::string& typeFilter) {
    auto found = std::find(searchTypeFilter.begin(), searchTypeFilter.end(), typeFilter);
    // A word already present is not added again: types start out chosen, and a toggle reporting
    // itself on would double the word, after which a single erase would leave one behind.
    if (enabled && found == searchTypeFilter.end())
        searchTypeFilter.push_back(typeFilter);
    else if (!enabled && found != searchTypeFilter.end())
        searchTypeFilter.erase(found);
    FilterSearch();
}

void UILibrary::SetVideoFilterOnly() {
    // Over handles taken now: each change runs the scene's listeners, which rebuild the list.
    std::vector<host::Ref<UITypeItemFilter>> toggles = uiTypeItemFilter;
    for (const host::Ref<UITypeItemFilter>& ref : toggles) {
        UITypeItemFilter* filter = ref.Get();
        if (!filter) continue;
        // The library's own type list is not touched here; it follows through the toggles'
        // listeners. With Audio, Video and File the toggles go off, on and off, while the theme
        // and name choices stay. Within a frame the requests merge into one rebuild.
        if (auto* toggle = filter->GetObject().GetComponent<host::Toggle>())
            toggle->SetIsOn(filter->itemType == VIDEO_TYPE_NAME);
    }
}

HOST_COMPONENT(UILibrary);
