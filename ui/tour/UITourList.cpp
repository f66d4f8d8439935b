#include "ui/tour/UITourList.h"

#include "content/DataManager.h"
#include "host/core/Log.h"
#include "ui/common/ListBuilder.h"
#include "ui/tour/TourLayout.h"
#include "ui/tour/UITourItem.h"

void UITourList::OnEnabled() {
    if (!DataManager::instance) {
        host::log::Warning("There is no DataManager to list the tours");
        return;
    }
    // Before the catalogue is in there is no list, and the rows stay as they are.
    if (!DataManager::loadFinished) return;
    List<DBTour> tours = DataManager::instance->GetTours(-1);
    // Rows that load a picture are shown before they are filled, so their download can start.
    ui::ListSpec spec{parentRoot, itemPrefab};
    spec.fillOrder = ui::FillOrder::ShowThenFill;
    int index = 0;
    ui::BuildRows(spec, tours, [&](host::Object& row, const std::shared_ptr<DBTour>& tour) {
        if (parentRoot) tourlayout::StackDown(row, index++, *parentRoot);
        if (auto* item = row.GetComponent<UITourItem>()) item->SetTourItem(tour);
    });
}

HOST_COMPONENT(UITourList);
