#pragma once
#include "content/Records.h"
#include "ui/common/UIBasicElementItem.h"

namespace ui {

// Fills a list row for an exhibit; one without a catalogue entry still shows its own name.
inline void FillExhibitRow(UIBasicElementItem& row, const DBExhibit& exhibit) {
    row.SetItem(exhibit.id);
    if (!row.item && row.itemName) row.itemName->text = exhibit.name;
}

}  // namespace ui
