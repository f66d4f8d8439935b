#pragma once
// The exhibit list: every exhibit of every hall, narrowed by hall chips, tag chips and a name
// filter, in one of the list orders. The name filter and the order last as long as the panel;
// the chips switch themselves off whenever they are shown again, so hiding and showing the list
// clears the hall and tag selection. A press on a row opens the exhibit through the panel hub.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "ui/common/Sorting.h"

class UIExhibitListPanel : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::Object> exhibitItemPrefab;  // carries UIBasicElementItem on its own object
    host::Ref<host::Object> parentRoot;         // every child is a row
    host::Ref<host::Object> tagPrefab;          // carries UITagItem and a text widget
    host::Ref<host::Object> tagParentRoot;

    // Run-time fields.
    std::vector<std::shared_ptr<DBTag>> searchTagFilter;
    std::string searchNameFilter;
    Sorting searchSorting = Sorting::NameAZ;
    std::vector<int> searchSceneFilter;  // hall ids; one may be there twice

    void UpdateExhibitList(std::vector<int> sceneFilter, std::string nameFilter,
                           std::vector<std::shared_ptr<DBTag>> tagFilter, Sorting sortingMethod);
    void FilterSearch();
    void SetNameFilter(std::string filter);
    void SetSearchSort(Sorting sorting);
    void SetTagFilter(std::shared_ptr<DBTag> filteredTag);
    void RemoveTagFilter(std::shared_ptr<DBTag> filteredTag);
    void SetSceneFilter(int scene);
    void RemoveSceneFilter(int scene);

    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

    static constexpr auto Fields() {
        using host::json::Field;
        using P = UIExhibitListPanel;
        return std::make_tuple(Field("exhibitItemPrefab", &P::exhibitItemPrefab),
                               Field("parentRoot", &P::parentRoot), Field("tagPrefab", &P::tagPrefab),
                               Field("tagParentRoot", &P::tagParentRoot));
    }
    static constexpr auto Operations() {
        using host::Operation;
        using P = UIExhibitListPanel;
        return std::make_tuple(
            Operation("FilterSearch", &P::FilterSearch), Operation("SetNameFilter", &P::SetNameFilter),
            Operation("SetSearchSort", &P::SetSearchSort), Operation("SetSceneFilter", &P::SetSceneFilter),
            Operation("RemoveSceneFilter", &P::RemoveSceneFilter));
    }
};
