// A finger that drags a list does not open the row it started on.
#include <gtest/gtest.h>

#include "host/ui/Canvas.h"
#include "host/ui/PointerDispatch.h"
#include "host/ui/ScrollView.h"
#include "tests/support/HostFixture.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/Visitor.h"

namespace {

using host::Vector2;

class DragCancelsClickTest : public testsupport::HostTest {
protected:
    DragCancelsClickTest() {
        host::Input::Reset();
        host::PointerDispatch::Reset();
    }
    testsupport::InterfaceBuilder ui{*host};
    testsupport::Visitor visitor{*host};
};

TEST_F(DragCancelsClickTest, ADragThatEndsOnTheRowItStartedOnIsNoTap) {
    // A list of rows one below the other, scrolled up and down.
    auto* list = ui.ScrollView("List", {100, 100, 400, 600}, {400, 1500});
    list->horizontal = false;
    auto* row = ui.Button("Row", {0, 0, 400, 100}, &list->content->GetObject());
    int opened = 0;
    row->onClick.AddListener([&] { ++opened; });

    // The row follows the finger, so the finger is still on it when it lifts.
    Vector2 start = testsupport::Visitor::CenterOf(row->GetObject());
    Vector2 end = start - Vector2{0, 40};
    visitor.Drag(start, end, 4);
    EXPECT_NE(list->content->anchoredPosition, (Vector2{0, 0})) << "the list moved";
    EXPECT_EQ(host::Canvas::Raycast(end), &row->GetObject());
    EXPECT_EQ(opened, 0) << "a drag is no tap";

    visitor.Tap(row->GetObject());
    EXPECT_EQ(opened, 1);
}

}  // namespace
