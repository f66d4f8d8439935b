/*
 * Fills a list row from the catalogue entry with a given id and hands that entry to the hub when
 * the row is pressed. SetItem keeps the entry in item, which OpenItem passes on, so the row has to
 * be set before a press can open anything.
 */
#include "ui/common/UIBasicElementItem.h"

#include "content/DataManager.h"
#include "content/UISpriteDownload.h"
#include "host/formats/Text.h"
#include "ui/common/Sorting.h"
#include "world/hub/LevelController.h"

namespace {

void Show(const host::Ref<host::TextWidget>& widget, std::string text) {
    if (widget) widget->text = std::move(text);
}

}  // namespace

void UIBasicElementItem::SetItem(int id) {
    DataManager* store = DataManager::instance.Get();
    // Without a data manager the row is treated just like one with an unknown id.
    item = store ? store->GetBaseItemById(id) : nullptr;
    // Named after what it shows, so that a visit can aim at a row.
    GetObject().name = "Item" + std::to_string(id);
    if (!item) {
        Show(itemName, "");
        Show(typeText, "");
        Show(dateText, "");
        return;
    }
    Show(itemName, item->name);
    if (auto* downloader = GetObject().GetComponent<UISpriteDownload>())
        downloader->LoadSprite(item->spriteUrl);
    Show(typeText, host::text::UpperFirst(item->itemType, ui::ListLocale()));
    Show(dateText, FormatDate(item->addDate));
}

void UIBasicElementItem::OpenItem() {
    if (LevelController* hub = LevelController::instance.Get()) hub->OpenItem(item);
}

// For "20180315" the month part "03" gives 3, which picks months[2], and the result is "Mar 2018".
// The length test before the second substr is needed because a start beyond the end of the string
// throws.
std::string UIBasicElementItem::FormatDate(const std::string& yyyymmdd) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string year = yyyymmdd.substr(0, 4);
    std::string month = yyyymmdd.size() > 4 ? yyyymmdd.substr(4, 2) : "";
    if (month.size() == 2 && month[0] >= '0' && month[0] <= '1' && month[1] >= '0' && month[1] <= '9') {
        int number = (month[0] - '0') * 10 + (month[1] - '0');
        if (number >= 1 && number <= 12) month = months[number - 1];
    }
    return month + " " + year;
}

HOST_COMPONENT(UIBasicElementItem);
