// A list longer than its view: only the rows inside the view take hits, the wheel and a drag move
// it, a list that fits in the view sits at its top, and a view shown again starts at the top.
#include <gtest/gtest.h>

#include <string>

#include "host/core/Input.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollView.h"
#include "tests/support/HostFixture.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/Visitor.h"

namespace {

using host::Rect;
using host::Vector2;

// A view 400 x 300 at (100, 100) over ten rows of 60, the first at the top of the view.
class ScrollClipTest : public testsupport::HostTest {
protected:
    ScrollClipTest() {
        view = ui.ScrollView("List", {100, 100, 400, 300}, {400, 600});
        view->horizontal = false;
        content = view->content.Get();
        content->anchoredPosition = {0, 300 - 600};
        for (int i = 0; i < 10; ++i) {
            const std::string name = "Row" + std::to_string(i);
            host::Button* row = ui.Button(name, {0, 600 - 60.0f * (i + 1), 400, 60}, &content->GetObject());
            row->onClick.AddListener([this, name] { clicked += name + " "; });
        }
        StepFrames(1);
    }
    // The centre of a row on the screen, wherever the list has moved it.
    Vector2 RowAt(int i) const { return {300, 100 + content->anchoredPosition.y + 600 - 60.0f * i - 30}; }
    std::string Hit(Vector2 p) const {
        host::Object* o = host::Canvas::Raycast(p);
        return o ? o->name : "nothing";
    }

    testsupport::InterfaceBuilder ui{*host};
    testsupport::Visitor visitor{*host};
    host::ScrollView* view = nullptr;
    host::RectTransform* content = nullptr;
    std::string clicked;
};

TEST_F(ScrollClipTest, OnlyWhatLiesInsideTheViewTakesHitsAndShows) {
    EXPECT_EQ(Hit(RowAt(0)), "Row0");
    EXPECT_EQ(Hit(RowAt(4)), "Row4");
    EXPECT_EQ(Hit(RowAt(5)), "nothing") << "below the view: clipped";
    EXPECT_EQ(Hit({300, 90}), "nothing");

    visitor.Tap(RowAt(7));
    EXPECT_EQ(clicked, "") << "a row scrolled out of view takes no tap";

    host::Object& row0 = *content->GetObject().Children()[0];
    host::Object& row7 = *content->GetObject().Children()[7];
    ASSERT_TRUE(host::Canvas::VisibleArea(row7).has_value());
    EXPECT_EQ(*host::Canvas::VisibleArea(row7), (Rect{100, 100, 400, 300}));
    const Rect visible = *host::Canvas::VisibleArea(row0);
    EXPECT_TRUE(visible.Contains(row0.GetComponent<host::RectTransform>()->ScreenRect()));
    EXPECT_FALSE(visible.Contains(row7.GetComponent<host::RectTransform>()->ScreenRect()));
    EXPECT_FALSE(host::Canvas::VisibleArea(view->GetObject()).has_value())
        << "the view itself is not inside one";
}

TEST_F(ScrollClipTest, TheWheelOverTheViewAndADragScrollItWithinItsEnds) {
    host::Input::MouseMove({300, 250});
    host::Input::Scroll(-1);  // towards the visitor: further down the list
    StepFrames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -300 + host::ScrollView::WHEEL_STEP);
    host::Input::Scroll(-10);
    StepFrames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0) << "stops at the list's end";
    EXPECT_EQ(Hit(RowAt(9)), "Row9");
    visitor.Tap(RowAt(9));
    EXPECT_EQ(clicked, "Row9 ");

    host::Input::MouseMove({700, 250});  // off the view: the wheel is not its
    host::Input::Scroll(5);
    StepFrames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);

    visitor.Drag(RowAt(6), RowAt(6) + Vector2{0, -120}, 5);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -120);
    visitor.Drag(RowAt(6), RowAt(6) + Vector2{0, -1000}, 5);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -300) << "stops at the list's start";
}

TEST_F(ScrollClipTest, AListThatFitsInItsViewSitsAtItsTop) {
    content->sizeDelta = {400, 120};
    content->anchoredPosition = {0, 0};
    StepFrames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 180) << "a list that shrank goes back to the top";
    host::Input::MouseMove({300, 350});
    for (float notches : {-3.0f, 3.0f}) {
        host::Input::Scroll(notches);
        StepFrames(1);
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, 180) << notches;
    }
    visitor.Drag({300, 350}, {300, 150}, 5);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 180);
}

TEST_F(ScrollClipTest, AViewShownAgainStartsAtTheTop) {
    content->anchoredPosition = {0, -60};
    view->GetObject().SetActive(false);
    view->GetObject().SetActive(true);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -300);
}

}  // namespace
