/*
 * Picks suggestions for the viewers and builds their rows. A viewer gathers candidates, has
 * MayLikeIds order and cut them, and passes the ids to FillMayLikeRows.
 */
#include "ui/viewers/MayLike.h"

#include <algorithm>
#include <functional>

#include "content/Constants.h"
#include "content/DataManager.h"
#include "ui/common/ListBuilder.h"
#include "ui/common/Sorting.h"
#include "ui/common/UIBasicElementItem.h"

namespace ui {

std::vector<int> MayLikeIds(std::vector<Suggestion> candidates) {
    MostViewedFirst(candidates, static_cast<int>(candidates.size()));
    std::vector<int> ids;
    for (const Suggestion& s : candidates) {
        // Checked before adding, so the list never exceeds the limit; fewer candidates simply give
        // a shorter list.
        if (static_cast<int>(ids.size()) >= Constants::MAY_LIKE_NUMBER) break;
        ids.push_back(s.id);
    }
    return ids;
}

void RemoveFirst(std::vector<Suggestion>& candidates, int id) {
    auto found =
        std::find_if(candidates.begin(), candidates.end(), [id](const Suggestion& s) { return s.id == id; });
    // An id that is not among the candidates leaves them unchanged.
    if (found != candidates.end()) candidates.erase(found);
}

int HitCountOf(int id) {
    if (!DataManager::instance) return 0;
    auto entry = DataManager::instance->GetBaseItemById(id);
    return entry ? entry->hitCounter : 0;
}

// The parameters are taken by value because the coroutine can outlive the caller's arguments
// across its suspensions.
host::Task FillMayLikeRows(host::Ref<host::Object> root, host::Ref<host::Object> rowTemplate,
                           std::vector<int> ids) {
    ListSpec spec{root, rowTemplate};
    spec.fillOrder = FillOrder::ShowThenFill;
    host::Task rows = BuildRowsPerFrame<int>(spec, std::move(ids), [](host::Object& row, const int& id) {
        if (auto* element = row.GetComponent<UIBasicElementItem>()) element->SetItem(id);
    });
    // Waiting here makes this task end only after the row building has ended.
    co_await rows;
}

}  // namespace ui
