// The vertical layout: shown children stacked from the top edge down, the height fitted to them
// with the top edge kept, hidden children passed over.
#include <gtest/gtest.h>

#include "host/ui/RectTransform.h"
#include "host/ui/VerticalLayout.h"
#include "tests/support/HostFixture.h"
#include "tests/support/InterfaceBuilder.h"

namespace {

class VerticalLayoutTest : public testsupport::HostTest {};

TEST_F(VerticalLayoutTest, ShownChildrenStackDownFromTheTopEdge) {
    testsupport::InterfaceBuilder ui(*host);
    host::Object* list = ui.Element("List", {10, 100, 200, 300});  // top edge at 400
    auto* layout = list->AddComponent<host::VerticalLayout>();
    layout->spacing = 5;
    host::Object* a = ui.Element("A", {0, 0, 200, 40}, list);
    host::Object* hidden = ui.Element("Hidden", {0, 0, 200, 40}, list);
    host::Object* b = ui.Element("B", {0, 0, 200, 20}, list);
    b->GetTransform().localScale = {1, 2, 1};
    hidden->SetActive(false);
    StepFrames(1);

    auto* own = list->GetComponent<host::RectTransform>();
    EXPECT_EQ(own->sizeDelta.y, 85);
    EXPECT_EQ(own->anchoredPosition.y, 315);
    EXPECT_EQ(a->GetComponent<host::RectTransform>()->anchoredPosition.y, 45);
    EXPECT_EQ(b->GetComponent<host::RectTransform>()->anchoredPosition.y, 0);

    // A row shown later takes its place in the next frame; the top edge stays.
    hidden->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(own->sizeDelta.y, 130);
    EXPECT_EQ(own->anchoredPosition.y + own->sizeDelta.y, 400);
    EXPECT_EQ(hidden->GetComponent<host::RectTransform>()->anchoredPosition.y, 45);
}

}  // namespace
