#pragma once
// The library panel: the catalogue's browsable items (every kind but exhibits), narrowed by type,
// by theme and by a name filter, in one of the four orders with the most viewed first. A row's
// press opens its item through the panel hub. The toggles are made once, when the panel first
// shows; the choices last as long as the panel and the list is rebuilt whenever it is shown.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/scene/ComponentRegistry.h"
#include "ui/common/Sorting.h"
#include "ui/library/UIToggleGroupSwitcher.h"
#include "ui/library/UITypeItemFilter.h"

class UILibrary : public host::Behaviour {
public:
    static constexpr const char* VIDEO_TYPE_NAME = "Video";
    // Children of the row container before this index are fixed parts of the list.
    static constexpr size_t FIRST_ROW_INDEX = 2;
    // How many of the most viewed items stand first.
    static constexpr int MOST_VIEWED_NUMBER = 4;

    // Scene-set fields.
    host::Ref<host::Object> itemPrefab;
    host::Ref<host::Object> parentRoot;
    host::Ref<host::Object> themePrefab;
    host::Ref<host::Object> themeParentRoot;
    host::Ref<UIToggleGroupSwitcher> themeGroupToggle;
    host::Ref<host::Object> typesPrefab;
    host::Ref<host::Object> typesRoot;
    host::Ref<UIToggleGroupSwitcher> toggleGroupSwitcher;

    // Run-time fields.
    std::vector<std::string> searchTypeFilter;
    std::vector<std::shared_ptr<DBTheme>> searchThemeFilter;
    std::vector<host::Ref<UITypeItemFilter>> uiTypeItemFilter;
    Sorting searchSorting = Sorting::NameAZ;
    std::string searchNameFilter;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void UpdateExhibitList(const std::string& nameFilter,
                           const std::vector<std::shared_ptr<DBTheme>>& themeFilter, Sorting sortingMethod);
    static void SortList(List<DBBaseItem>& libraryItems, Sorting sortingMethod, int sortingNumber,
                         int lastSortedIndex);
    void FilterSearch();
    void SetNameFilter(std::string filter);
    void SetSearchSort(Sorting sorting);
    void SetThemeFilter(std::shared_ptr<DBTheme> filteredTag);
    void RemoveThemeFilter(const std::shared_ptr<DBTheme>& filteredTag);
    void SetTypeFilter(bool enabled, const std::string& typeFilter);
    // Only videos listed: the type toggles follow one by one.
    void SetVideoFilterOnly();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(
            Field("itemPrefab", &UILibrary::itemPrefab), Field("parentRoot", &UILibrary::parentRoot),
            Field("themePrefab", &UILibrary::themePrefab),
            Field("themeParentRoot", &UILibrary::themeParentRoot),
            Field("themeGroupToggle", &UILibrary::themeGroupToggle),
            Field("typesPrefab", &UILibrary::typesPrefab), Field("typesRoot", &UILibrary::typesRoot),
            Field("toggleGroupSwitcher", &UILibrary::toggleGroupSwitcher));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("FilterSearch", &UILibrary::FilterSearch),
                               Operation("SetNameFilter", &UILibrary::SetNameFilter),
                               Operation("SetSearchSort", &UILibrary::SetSearchSort),
                               Operation("SetVideoFilterOnly", &UILibrary::SetVideoFilterOnly));
    }

private:
    void BuildTypeToggles();
    void BuildThemeToggles();
    host::Task RebuildAtEndOfFrame();
    void UpdateTypeCounts(const List<DBBaseItem>& entries);

    bool rebuildAsked = false;
};
