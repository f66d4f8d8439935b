// The shared row: what it shows of a catalogue entry, its date text, and its press.
#include <gtest/gtest.h>

#include "tests/support/InterfaceBuilder.h"
#include "tests/ui/common/CatalogueFixture.h"
#include "ui/common/UIBasicElementItem.h"

namespace {

TEST(UIBasicElementItemDateTest, TheMonthBecomesItsShortNameAndTheDayIsDropped) {
    // A month outside 01 to 12 keeps its two digits: "20181301" gives "13 2018". A bare year has
    // no month part, so "2018" gives an empty month, the space and the year.
    const std::pair<std::string, std::string> cases[] = {
        {"20180315", "Mar 2018"}, {"20000101", "Jan 2000"}, {"19991231", "Dec 1999"},
        {"20181301", "13 2018"},  {"20180001", "00 2018"},  {"2018", " 2018"},
    };
    for (const auto& [date, text] : cases) EXPECT_EQ(UIBasicElementItem::FormatDate(date), text) << date;
}

class UIBasicElementItemTest : public testsupport::CatalogueTest {};

TEST_F(UIBasicElementItemTest, TheRowShowsTheEntryAndForgetsItForAnUnknownId) {
    LoadCatalogue(R"({"elements":[{"id":4,"name":"Relay final","itemType":"video","itemTypeId":4,
                      "addDate":"20180315"}]})");
    testsupport::InterfaceBuilder ui(*host);
    host::Object* row = ui.Element("Row", {0, 0, 400, 60});
    // dateText is still unset at the first SetItem, which has to fill the name and type without
    // it. Only the second call, once the widget is wired, writes a date.
    auto* item = row->AddComponent<UIBasicElementItem>();
    item->itemName = ui.Text("Name", {0, 0, 200, 60}, "", row);
    item->typeText = ui.Text("Type", {200, 0, 100, 60}, "", row);
    item->SetItem(4);
    EXPECT_EQ(item->itemName->text, "Relay final");
    EXPECT_EQ(item->typeText->text, "Video");
    ASSERT_TRUE(item->item);
    EXPECT_EQ(item->item->id, 4);

    item->dateText = ui.Text("Date", {300, 0, 100, 60}, "", row);
    item->SetItem(4);
    EXPECT_EQ(item->dateText->text, "Mar 2018");

    // Id 99 is not in the catalogue. The row must drop entry 4 and blank its name, or a reused row
    // would go on showing and opening the previous entry.
    item->SetItem(99);
    EXPECT_FALSE(item->item);
    EXPECT_EQ(item->itemName->text, "");
    item->OpenItem();  // no hub and no item: nothing happens
}

}  // namespace
