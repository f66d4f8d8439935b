#pragma once
// The row of nearly every list: an item's name, and when the row has them its type, its date
// ("Mar 2018") and its thumbnail (a picture downloader on the row's own object). A press opens the
// item through the panel hub.
#include <memory>
#include <string>
#include <tuple>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"

class UIBasicElementItem : public host::Behaviour {
public:
    // Scene-set fields; the type and date texts may be left unset.
    host::Ref<host::TextWidget> itemName;
    host::Ref<host::TextWidget> typeText;
    host::Ref<host::TextWidget> dateText;

    // The catalogue entry shown; none when the id was not in the catalogue.
    std::shared_ptr<DBBaseItem> item;

    // Fills the row for the catalogue entry with that id and names the row's object "Item" and the
    // id; an unknown id empties the row.
    void SetItem(int id);
    // The row's press.
    void OpenItem();
    // "yyyyMMdd" as the English short month, a space and the year; a month part outside 01 to 12
    // stays as it is written.
    static std::string FormatDate(const std::string& yyyymmdd);

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("itemName", &UIBasicElementItem::itemName),
                               Field("typeText", &UIBasicElementItem::typeText),
                               Field("dateText", &UIBasicElementItem::dateText));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("SetItem", &UIBasicElementItem::SetItem),
                               host::Operation("OpenItem", &UIBasicElementItem::OpenItem));
    }
};
