// A drag reaches every drag handler on the view it starts on, and a view can hand it to the
// handlers of the objects around it, nearest first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/PointerDispatch.h"
#include "host/ui/PointerEvents.h"
#include "host/ui/ScrollView.h"
#include "tests/support/HostFixture.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/Visitor.h"

namespace {

// Sends drags through views and nested elements and records who heard them. DragEar components
// append their label to this shared list, which the fixture clears for each test. One test goes
// the whole way from a visitor's finger to the handlers; the other calls SendToEnclosing directly
// to check the order and the result.
std::vector<std::string> heard;

// Implements begin and end but not DragHandler, which the last check of the enclosing test relies
// on.
class DragEar : public host::Behaviour, public host::BeginDragHandler, public host::EndDragHandler {
public:
    std::string label;
    void OnBeginDrag(host::PointerEvent&) override { heard.push_back(label + " begin"); }
    void OnEndDrag(host::PointerEvent&) override { heard.push_back(label + " end"); }
};

class DragRoutingTest : public testsupport::HostTest {
protected:
    // Input and pointer dispatch are reset through static calls, so a press left over from an
    // earlier test cannot leak into this one.
    DragRoutingTest() {
        host::Input::Reset();
        host::PointerDispatch::Reset();
        heard.clear();
    }
    DragEar* Ear(host::Object& on, std::string label) {
        auto* ear = on.AddComponent<DragEar>();
        ear->label = std::move(label);
        return ear;
    }
    testsupport::InterfaceBuilder ui{*host};
    testsupport::Visitor visitor{*host};
};

TEST_F(DragRoutingTest, EveryHandlerOfTheViewHearsTheDrag) {
    auto* view = ui.ScrollView("Row", {100, 100, 400, 100}, {1200, 100});
    Ear(view->GetObject(), "snap");
    // The finger moves 100 pixels to the left. The content is 1200 wide in a view of 400, so it
    // has room to follow and its x drops below 0.
    visitor.Drag({300, 150}, {200, 150}, 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"snap begin", "snap end"}));
    EXPECT_LT(view->content->anchoredPosition.x, 0) << "the view itself scrolled too";
}

TEST_F(DragRoutingTest, EnclosingHandlersHearNearestFirstAndInComponentOrder) {
    auto* page = ui.Element("Page", {0, 0, 800, 600});
    auto* section = ui.Element("Section", {0, 0, 800, 600}, page);
    auto* row = ui.Element("Row", {0, 0, 800, 100}, section);
    // The ears are added from the outside in, so the expected order, nearest first, cannot come
    // from the order of creation.
    Ear(*page, "page");
    Ear(*section, "section 1");
    Ear(*section, "section 2");
    Ear(*row, "row");
    host::PointerEvent event;
    // The search starts above the row, so the row's own ear stays silent. It does not stop at the
    // nearest object with a handler either: the page hears it after both ears of the section.
    EXPECT_TRUE(host::SendToEnclosing<host::BeginDragHandler>(
        *row, [&](host::BeginDragHandler& h) { h.OnBeginDrag(event); }));
    EXPECT_EQ(heard, (std::vector<std::string>{"section 1 begin", "section 2 begin", "page begin"}));
    // False tells the caller that no enclosing object has a handler of the requested kind.
    EXPECT_FALSE(host::SendToEnclosing<host::DragHandler>(*row, [&](host::DragHandler&) {}));
}

}  // namespace
