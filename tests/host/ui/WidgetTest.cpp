// Interface widgets used the way the panels use them, driven by a visitor's touches and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/Canvas.h"
#include "host/ui/LayoutFitter.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/PointerDispatch.h"
#include "host/ui/RawPicture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/Visitor.h"

namespace {

using host::Rect;
using host::Vector2;

// Drives interface widgets with simulated touches, hovers and keys, and checks the state and
// events that follow. The recorders and the toggle group listeners append to this one list, so the
// order of events across several objects can be compared as a single sequence. The list outlives
// each test, so the WidgetTest constructor empties it along with the static input and dispatch
// state. Tests that check a later stage clear it again themselves.
std::vector<std::string> heard;

// Hears every pointer notification on its object and notes it with its name.
class PointerRecorder : public host::Behaviour,
                        public host::PointerEnterHandler,
                        public host::PointerExitHandler,
                        public host::BeginDragHandler,
                        public host::DragHandler,
                        public host::EndDragHandler {
public:
    explicit PointerRecorder(std::string id) : id(std::move(id)) {}
    std::string id;
    void OnPointerEnter(host::PointerEvent&) override { heard.push_back(id + ".enter"); }
    void OnPointerExit(host::PointerEvent&) override { heard.push_back(id + ".exit"); }
    // Notes the movement as well, since it shows the size of the first drag step; the casts drop
    // any fraction.
    void OnBeginDrag(host::PointerEvent& e) override {
        heard.push_back(id + ".begin " + std::to_string(int(e.delta.x)) + "," +
                        std::to_string(int(e.delta.y)));
    }
    void OnDrag(host::PointerEvent&) override { heard.push_back(id + ".drag"); }
    void OnEndDrag(host::PointerEvent&) override { heard.push_back(id + ".end"); }
};

class WidgetTest : public testsupport::HostTest {
protected:
    // The members below are initialised before this body runs, so the resets come after the
    // builder and visitor exist and before the test sends any input.
    WidgetTest() {
        heard.clear();
        host::Input::Reset();
        host::PointerDispatch::Reset();
    }
    testsupport::InterfaceBuilder ui{*host};
    testsupport::Visitor visitor{*host};
};

TEST_F(WidgetTest, TheTopmostShownElementThatTakesHitsIsTheOneUnderTheFinger) {
    auto* back = ui.Panel("Back", {0, 0, 400, 400});
    auto* front = ui.Panel("Front", {100, 100, 100, 100});
    // Its position is relative to Back, giving 10 to 30 on the screen, well clear of Front.
    auto* child = ui.Panel("Child", {10, 10, 20, 20}, &back->GetObject());  // drawn over Back only
    // Lies exactly over Front and is created later, so the case at (150, 150) reaches Front only
    // if the label lets hits through.
    auto* label = ui.Text("Label", {100, 100, 100, 100}, "no hits");
    // A second canvas of the same area with sort order 5; its popup overlaps Back at 300 to 350.
    testsupport::InterfaceBuilder overlay(*host, {0, 0, 1280, 720}, 5);
    auto* popup = overlay.Panel("Popup", {300, 300, 50, 50});

    struct Case {
        const char* what;
        Vector2 point;
        host::Object* expected;
    };
    // The edge case uses Front's far corner, 100 + 100 = 200 on both axes, so the upper bounds are
    // inclusive.
    const std::vector<Case> cases = {
        {"back", {50, 300}, &back->GetObject()},
        {"child over its parent", {15, 15}, &child->GetObject()},
        {"later sibling over earlier", {150, 150}, &front->GetObject()},
        {"edge counts", {200, 200}, &front->GetObject()},
        {"higher sort order wins", {320, 320}, &popup->GetObject()},
        {"outside everything", {900, 600}, nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(host::Canvas::Raycast(c.point), c.expected) << c.what;
    EXPECT_FALSE(label->hitTest);

    // Front is taken out in three ways: its hit flag, its component and its object. The first two
    // are undone before the next, so each is tested alone, and the hit falls through to Back.
    front->hitTest = false;
    EXPECT_EQ(host::Canvas::Raycast({150, 150}), &back->GetObject());
    front->hitTest = true;
    front->SetEnabled(false);
    EXPECT_EQ(host::Canvas::Raycast({150, 150}), &back->GetObject());
    front->SetEnabled(true);
    front->GetObject().SetActive(false);
    EXPECT_EQ(host::Canvas::Raycast({150, 150}), &back->GetObject());
    // Hiding the canvas object takes its popup out of hit testing, although the popup itself was
    // not touched.
    overlay.CanvasObject()->SetActive(false);
    EXPECT_EQ(host::Canvas::Raycast({320, 320}), &back->GetObject());

    // A picture outside any canvas is not part of the interface.
    auto* loose = host->CreateObject("Loose");
    auto* rect = loose->AddComponent<host::RectTransform>();
    rect->sizeDelta = {2000, 2000};
    loose->AddComponent<host::Picture>();
    // The same point hit nothing in the table above, so a hit here could only come from the loose
    // picture.
    EXPECT_EQ(host::Canvas::Raycast({900, 600}), nullptr);
}

// Queries are made after a step, once the dispatch has taken in the new finger positions. The bar
// covers heights 0 to 100, and the two fingers swap places across its edge.
TEST_F(WidgetTest, FingerIsOverTheInterfaceOnlyWhileItTouchesAnElement) {
    ui.Panel("Bar", {0, 0, 1280, 100});
    host::Input::TouchDown(0, {50, 50});
    host::Input::TouchDown(1, {50, 500});
    visitor.Step();
    EXPECT_TRUE(host::PointerDispatch::IsPointerOverElement(0));
    EXPECT_FALSE(host::PointerDispatch::IsPointerOverElement(1));
    EXPECT_FALSE(host::PointerDispatch::IsPointerOverElement(2)) << "no such finger";
    EXPECT_FALSE(host::PointerDispatch::IsPointerOverElement(host::PointerEvent::MOUSE)) << "mouse unused";

    host::Input::TouchMove(0, {50, 300});
    // This finger went down outside the bar, so the answer follows its present position and not
    // where it first touched.
    host::Input::TouchMove(1, {50, 20});
    visitor.Step();
    EXPECT_FALSE(host::PointerDispatch::IsPointerOverElement(0));
    EXPECT_TRUE(host::PointerDispatch::IsPointerOverElement(1));

    visitor.Hover({640, 10});
    EXPECT_TRUE(host::PointerDispatch::IsPointerOverElement(host::PointerEvent::MOUSE));
}

TEST_F(WidgetTest, ButtonClicksOnPressAndReleaseOverIt) {
    auto* button = ui.Button("Ok", {100, 100, 200, 80});
    auto* label = ui.Text("OkLabel", {0, 0, 200, 80}, "OK", &button->GetObject());
    label->hitTest = true;  // a label that takes hits passes them to its button
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    visitor.Tap(*button);
    EXPECT_EQ(clicks, 1);
    // The label fills the button and is the topmost hit, yet the click is counted by the parent
    // button.
    visitor.Tap(label->GetObject());
    EXPECT_EQ(clicks, 2);

    // Pressed on the button, let go elsewhere: no click.
    visitor.Press({150, 120});
    // The button ends at 300 across and 180 up, so the finger is released well outside it.
    visitor.MoveTo({700, 500});
    visitor.Release();
    EXPECT_EQ(clicks, 2);

    // Pressed elsewhere, let go on the button: no click either.
    visitor.Press({700, 500});
    visitor.MoveTo({150, 120});
    visitor.Release();
    EXPECT_EQ(clicks, 2);

    // Three taps must leave the count at 2: one while not interactable, one while disabled and one
    // while covered. Each setting is restored before the next tap so that a single cause is at
    // work.
    button->interactable = false;
    visitor.Tap(*button);
    button->interactable = true;
    button->SetEnabled(false);
    visitor.Tap(*button);
    button->SetEnabled(true);
    ui.Panel("Cover", {0, 0, 1280, 720});  // a panel opened over it
    visitor.Tap(*button);
    EXPECT_EQ(clicks, 2);

    // Lands on the cover but outside the button's rectangle.
    visitor.Click(Vector2{1000, 700});
    EXPECT_EQ(clicks, 2);
}

// The listener destroys the button that is still raising its event, so the event has to cope with
// its owner going away partway through the listeners.
TEST_F(WidgetTest, ButtonWhoseListenerHidesItsPanelIsSafe) {
    auto* panel = ui.Panel("Dialog", {0, 0, 600, 400});
    auto* close = ui.Button("Close", {10, 10, 50, 50}, &panel->GetObject());
    int clicks = 0;
    close->onClick.AddListener([&] {
        ++clicks;
        host::Destroy(&panel->GetObject());
    });
    // Adds 10 so that a wrongly run second listener shows as 11 and cannot be mistaken for a
    // second click.
    close->onClick.AddListener([&] { clicks += 10; });
    visitor.Tap(*close);
    EXPECT_EQ(clicks, 1) << "a destroyed button's further listeners do not run";
    // The point is inside the area from 10 to 60 where the button stood, so it proves that the
    // destroyed button no longer takes taps.
    visitor.Tap({30, 30});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ToggleRaisesItsChangeOnClicksAndOnChangesFromCode) {
    auto* toggle = ui.Toggle("Sound", {0, 0, 60, 60});
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    // The check mark is the toggle's graphic; its enabled state is expected to match the on state
    // throughout.
    auto* check = toggle->graphic.Get();
    EXPECT_FALSE(check->IsEnabled());

    visitor.Tap(*toggle);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->IsEnabled());
    visitor.Tap(*toggle);
    EXPECT_FALSE(toggle->IsOn());

    toggle->SetIsOn(false);  // no change, nobody hears
    toggle->SetIsOn(true);
    // Silent only towards listeners: the check mark is still switched off, as the last expectation
    // of this step shows.
    toggle->SetIsOnWithoutNotify(false);
    // The two taps give true and false, and SetIsOn(true) gives the last true; the repeated false
    // and the silent change add nothing.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(check->IsEnabled());

    toggle->interactable = false;
    visitor.Tap(*toggle);
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOnAndEveryToggleHearsItsOwnChange) {
    auto* groupObject = ui.Element("Tabs", {0, 0, 300, 60});
    auto* group = groupObject->AddComponent<host::ToggleGroup>();
    std::vector<host::Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        auto* tab = ui.Toggle("Tab" + std::to_string(i), {i * 100.0f, 0, 100, 60}, groupObject, group);
        // The index is captured by value, since the loop variable is gone by the time a listener
        // runs.
        tab->onValueChanged.AddListener(
            [i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); });
        tabs.push_back(tab);
    }
    // Sets the starting tab without an event, so the list is still empty when the first tap comes.
    tabs[0]->SetIsOnWithoutNotify(true);

    visitor.Tap(*tabs[2]);
    // The toggle that gives way is heard before the one that takes over.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 off", "2 on"}));
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_TRUE(tabs[2]->IsOn());

    heard.clear();
    visitor.Tap(*tabs[2]);  // the one that is on stays on
    EXPECT_TRUE(tabs[2]->IsOn());
    EXPECT_TRUE(heard.empty());

    tabs[1]->SetIsOn(true);  // from code, by the same rules
    EXPECT_EQ(heard, (std::vector<std::string>{"2 off", "1 on"}));

    heard.clear();
    // With this flag the tap that was ignored above now switches the tab off, and the group may be
    // left with none on.
    group->allowSwitchOff = true;
    visitor.Tap(*tabs[1]);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 off"}));
    EXPECT_FALSE(group->AnyTogglesOn());

    // A hidden toggle is not part of the group.
    heard.clear();
    tabs[0]->SetIsOnWithoutNotify(true);
    tabs[0]->GetObject().SetActive(false);
    // Tab 0 is on but hidden, so it is neither switched off nor notified, and two toggles of the
    // group end up on together.
    tabs[2]->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"2 on"}));
    EXPECT_TRUE(tabs[0]->IsOn());
}

TEST_F(WidgetTest, SliderFollowsTheFingerAndTellsOfRealChanges) {
    auto* slider = ui.Slider("Volume", {100, 0, 200, 20});
    slider->minValue = -80;
    slider->maxValue = 0;
    // Values are held to the range even on the silent path, so -100 becomes -80.
    slider->SetValueWithoutNotify(-100);
    EXPECT_EQ(slider->Value(), -80);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // The slider spans 100 to 300 across, so 200 is halfway: -80 + 0.5 * 80 = -40. Pressing alone
    // sets the value, before any movement.
    visitor.Press({200, 10});
    EXPECT_EQ(values, (std::vector<float>{-40}));
    visitor.MoveTo({250, 10});
    visitor.MoveTo({900, 10});  // past the end: held at the maximum
    visitor.MoveTo({950, 10});
    // Left of the slider's start, so the value is held at the minimum. The move to 950 before it
    // added no event, because the value was already 0.
    visitor.MoveTo({0, 10});
    visitor.Release();
    EXPECT_EQ(values, (std::vector<float>{-40, -20, 0, -80}));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0);

    // Already -80, so no event is raised; the next call is held to 0 and brings the count from
    // four to five.
    slider->SetValue(-80);
    slider->SetValue(5);
    EXPECT_EQ(values.back(), 0);
    EXPECT_EQ(values.size(), 5u);
}

TEST_F(WidgetTest, InputFieldTakesTypingWhileSelected) {
    auto* email = ui.InputField("Email", {0, 600, 400, 50});
    auto* other = ui.InputField("Other", {0, 500, 400, 50});
    std::vector<std::string> changes, ends;
    email->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    email->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    EXPECT_TRUE(email->placeholder->IsEnabled());

    host::Input::Type("ignored");  // nothing is selected yet
    visitor.Step();
    EXPECT_EQ(email->Text(), "");

    // Typing through the visitor selects the field first, unlike Input::Type, which sends text to
    // whatever is selected.
    visitor.Type(email->GetObject(), "anna@");
    EXPECT_TRUE(email->IsFocused());
    EXPECT_EQ(email->Text(), "anna@");
    EXPECT_EQ(email->textComponent->text, "anna@");
    EXPECT_FALSE(email->placeholder->IsEnabled());

    host::Input::Type("exämple.org");
    visitor.Step();
    // Removes one character, the final g.
    visitor.PressKey(host::Key::Backspace);
    EXPECT_EQ(email->Text(), "anna@exämple.or");

    visitor.Type(other->GetObject(), "x");  // selecting another field ends this one's editing
    EXPECT_FALSE(email->IsFocused());
    EXPECT_EQ(other->Text(), "x");
    EXPECT_EQ(ends, (std::vector<std::string>{"anna@exämple.or"}));
    // Each typed string arrives as one change, not one per character, and the backspace adds a
    // third.
    EXPECT_EQ(changes, (std::vector<std::string>{"anna@", "anna@exämple.org", "anna@exämple.or"}));

    // Return ends the editing, so the y typed afterwards is dropped.
    visitor.PressKey(host::Key::Return);
    EXPECT_FALSE(other->IsFocused());
    host::Input::Type("y");
    visitor.Step();
    EXPECT_EQ(other->Text(), "x");
}

TEST_F(WidgetTest, PasswordFieldShowsOneStarPerCharacterAndKeepsItsLimit) {
    auto* password = ui.InputField("Password", {0, 0, 400, 50});
    password->contentType = host::InputField::ContentType::Password;
    password->characterLimit = 6;
    visitor.Type(password->GetObject(), "pässwörd\t");
    // The limit counts characters and not bytes: the kept text has six characters but takes eight
    // bytes in UTF-8, since ä and ö need two each. The stars are counted the same way.
    EXPECT_EQ(password->Text(), "pässwö");
    EXPECT_EQ(password->textComponent->text, "******");

    password->SetText("");
    EXPECT_EQ(password->textComponent->text, "");
    EXPECT_TRUE(password->placeholder->IsEnabled());

    // Hiding the field ends its editing.
    std::vector<std::string> ends;
    // Added after the first round of typing, so the list holds only the end of editing caused by
    // hiding the field.
    password->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    visitor.Type(password->GetObject(), "ab");
    password->GetObject().SetActive(false);
    EXPECT_EQ(ends, (std::vector<std::string>{"ab"}));
    // Hiding the field also clears the selection, so no hidden object is left to receive keys.
    EXPECT_EQ(host::PointerDispatch::Selected(), nullptr);
}

TEST_F(WidgetTest, ScrollViewMovesItsContentWithinTheViewAndLetsTapsThrough) {
    // The content is 900 wider than the view, so its horizontal position can run from 600 - 1500 =
    // -900 to 0.
    auto* view = ui.ScrollView("Strip", {100, 100, 600, 200}, {1500, 200});
    view->vertical = false;
    auto* row = ui.Button("Row", {0, 0, 300, 200}, &view->content->GetObject());
    int clicks = 0;
    row->onClick.AddListener([&] { ++clicks; });
    auto* snapper = view->GetObject().AddComponent<PointerRecorder>("snap");

    // Three steps of (-100, 20) each. The first step raises both the begin and a drag, hence one
    // begin and three drags; the vertical part does not move the content.
    visitor.Drag({600, 200}, {300, 260}, 3);
    EXPECT_EQ(view->content->anchoredPosition, (Vector2{-300, 0})) << "horizontal only, finger followed";
    EXPECT_EQ(clicks, 0) << "a drag is no tap";
    EXPECT_EQ(heard, (std::vector<std::string>{"snap.enter", "snap.begin -100,20", "snap.drag", "snap.drag",
                                               "snap.drag", "snap.end", "snap.exit"}));

    // Asks for -300 - 1200 = -1500 and is held at -900; the drag back asks for 100 and is held at
    // 0.
    visitor.Drag({600, 200}, {-600, 200});
    EXPECT_EQ(view->content->anchoredPosition, (Vector2{-900, 0})) << "the far edge stays at the view's";
    visitor.Drag({200, 200}, {1200, 200});
    EXPECT_EQ(view->content->anchoredPosition, (Vector2{0, 0}));

    // The content is back at 0, so the row again covers 100 to 400 across and lies under this tap.
    visitor.Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(view->IsDragging());
    (void)snapper;
}

// A view that hands drags across its own direction to the behaviours of enclosing objects.
class RoutingScrollView : public host::ScrollView {
public:
    // Chosen when a drag begins and kept until it ends, so one drag never changes receiver
    // halfway, even if the finger turns.
    bool routeToParent = false;
    template <class H, class F>
    void ToParents(F&& call) {
        // Starts at the parent, so the view never sends the event back to itself, and goes on to
        // the root instead of stopping at the first handler. The callable is used once per
        // ancestor, so it is passed on as it is and not forwarded, which could move it away on the
        // first pass.
        for (host::Object* o = GetObject().Parent(); o; o = o->Parent()) host::SendTo<H>(*o, call);
    }
    void OnBeginDrag(host::PointerEvent& e) override {
        // Routes only a drag that is mainly across a direction this view does not scroll. With
        // vertical off, a delta of (0, 50) goes to the parents; equal parts such as (50, 50)
        // satisfy neither comparison and stay here.
        routeToParent = !horizontal && std::abs(e.delta.x) > std::abs(e.delta.y);
        routeToParent = routeToParent || (!vertical && std::abs(e.delta.x) < std::abs(e.delta.y));
        if (routeToParent)
            ToParents<host::BeginDragHandler>([&](host::BeginDragHandler& h) { h.OnBeginDrag(e); });
        else
            ScrollView::OnBeginDrag(e);
    }
    void OnDrag(host::PointerEvent& e) override {
        if (routeToParent)
            ToParents<host::DragHandler>([&](host::DragHandler& h) { h.OnDrag(e); });
        else
            ScrollView::OnDrag(e);
    }
    void OnEndDrag(host::PointerEvent& e) override {
        if (routeToParent)
            ToParents<host::EndDragHandler>([&](host::EndDragHandler& h) { h.OnEndDrag(e); });
        else
            ScrollView::OnEndDrag(e);
        // Cleared only after the end has been delivered, because the branch above still needs it
        // to reach whoever got the beginning.
        routeToParent = false;
    }
};

TEST_F(WidgetTest, DragAcrossANestedViewCanBeHandedToTheEnclosingView) {
    auto* page = ui.ScrollView("Page", {0, 0, 800, 600}, {800, 2000});
    page->horizontal = false;
    // The view is 600 high and the content 2000, so 600 - 2000 = -1400 shows the top. The strip at
    // 1600 then appears at 200 to 400 on the screen, under the drags below.
    page->content->anchoredPosition = {0, -1400};  // top of the page in view
    host::Object* pageContent = &page->content->GetObject();
    auto* pageRecorder = page->GetObject().AddComponent<PointerRecorder>("page");
    ui.Panel("StripBack", {0, 1600, 800, 200}, pageContent);
    host::Object* strip = ui.Element("Strip", {0, 1600, 800, 200}, pageContent);
    auto* row = strip->AddComponent<RoutingScrollView>();
    // Gives the finger something to land on that belongs to the strip and lies in front of
    // StripBack.
    strip->AddComponent<host::Picture>();
    row->vertical = false;
    // The component is added by hand, so its content has to be assigned here. The strip can move
    // from 800 - 2400 = -1600 to 0, which leaves room for the -300 below.
    row->content = ui.Element("StripContent", {0, 0, 2400, 200}, strip)->GetComponent<host::RectTransform>();

    // Sideways: the strip scrolls.
    visitor.Drag({400, 300}, {100, 300}, 3);
    EXPECT_EQ(row->content->anchoredPosition, (Vector2{-300, 0}));
    EXPECT_EQ(page->content->anchoredPosition, (Vector2{0, -1400}));

    // Upwards on the strip: the page scrolls and the strip keeps still.
    heard.clear();
    // Four steps of 50 move the page by 200, from -1400 to -1200.
    visitor.Drag({400, 300}, {400, 500}, 4);
    EXPECT_EQ(row->content->anchoredPosition, (Vector2{-300, 0}));
    EXPECT_EQ(page->content->anchoredPosition, (Vector2{0, -1200}));
    // The recorder sits beside the page's own scroll view, so both behaviours on that object
    // receive the handed-on drag.
    EXPECT_EQ(heard, (std::vector<std::string>{"page.enter", "page.begin 0,50", "page.drag", "page.drag",
                                               "page.drag", "page.drag", "page.end", "page.exit"}));
    (void)pageRecorder;
}

TEST_F(WidgetTest, HoverEntersAndLeavesTheElementAndItsParents) {
    auto* menu = ui.Panel("Menu", {0, 0, 400, 400});
    auto* item = ui.Panel("Item", {0, 0, 100, 100}, &menu->GetObject());
    menu->GetObject().AddComponent<PointerRecorder>("menu");
    item->GetObject().AddComponent<PointerRecorder>("item");

    visitor.Hover({50, 50});
    // Stays within the same item, so it adds no events.
    visitor.Hover({60, 60});
    // Leaves the item but is still inside the menu, so only the item hears an exit.
    visitor.Hover({300, 300});
    visitor.Hover({900, 600});
    EXPECT_EQ(heard, (std::vector<std::string>{"item.enter", "menu.enter", "item.exit", "menu.exit"}));
}

TEST_F(WidgetTest, SizeFitterTakesTheRowsAddedWhileItWasOffWhenSwitchedOn) {
    host::Object* list = ui.Element("List", {0, 0, 300, 0});
    auto* fitter = list->AddComponent<host::LayoutFitter>();
    fitter->SetEnabled(false);
    for (int i = 0; i < 3; ++i) ui.Panel("Row" + std::to_string(i), {0, i * 50.0f, 280, 50}, list);
    // Placed far above the others, so counting it by mistake would give a height of 550 instead of
    // 150.
    auto* hidden = ui.Panel("HiddenRow", {0, 500, 280, 50}, list);
    hidden->GetObject().SetActive(false);
    EXPECT_EQ(list->GetComponent<host::RectTransform>()->sizeDelta, (Vector2{300, 0}));

    // The fit happens on enabling itself, as no frame is stepped before the check. The width stays
    // at 300 until horizontalFit is set.
    fitter->SetEnabled(true);
    EXPECT_EQ(list->GetComponent<host::RectTransform>()->sizeDelta, (Vector2{300, 150}));
    fitter->horizontalFit = true;
    fitter->Fit();
    EXPECT_EQ(list->GetComponent<host::RectTransform>()->sizeDelta, (Vector2{280, 150}));
}

TEST_F(WidgetTest, ALayoutGroupStacksItsShownRowsAndSizesItselfThroughItsFitter) {
    host::Object* list = ui.Element("List", {0, 0, 300, 100});
    auto* group = list->AddComponent<host::LayoutGroup>();
    group->spacing = 10;
    group->padding = 5;
    std::vector<host::RectTransform*> rows;
    // The heights are 40, 41 and 42, so a row placed with another row's height shows up in the
    // positions.
    for (int i = 0; i < 3; ++i)
        rows.push_back(ui.Panel("Row" + std::to_string(i), {0, 0, 280, 40.0f + i}, list)
                           ->GetObject()
                           .GetComponent<host::RectTransform>());
    rows[1]->GetObject().SetActive(false);
    group->Arrange();
    // Down from the top edge, the hidden row skipped; without a fitter the size stays.
    EXPECT_EQ(rows[0]->anchoredPosition, (Vector2{5, 55}));
    // The first row sits at 100 - 5 - 40 = 55, and this one at 55 - 10 - 42 = 3, with a single gap
    // for the hidden row.
    EXPECT_EQ(rows[2]->anchoredPosition, (Vector2{5, 3}));
    EXPECT_EQ(list->GetComponent<host::RectTransform>()->sizeDelta, (Vector2{300, 100}));

    // With the fitter, the height is what the rows need, and the fitter's fit lays them out.
    list->AddComponent<host::LayoutFitter>();
    rows[1]->GetObject().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(list->GetComponent<host::RectTransform>()->sizeDelta,
              (Vector2{300, 5 + 40 + 10 + 41 + 10 + 42 + 5}));
    // The fitted height is 153, so the rows go to 153 - 5 - 40 = 108, then 108 - 10 - 41 = 57,
    // then 57 - 10 - 42 = 5.
    EXPECT_EQ(rows[0]->anchoredPosition, (Vector2{5, 108}));
    EXPECT_EQ(rows[1]->anchoredPosition, (Vector2{5, 57}));
    EXPECT_EQ(rows[2]->anchoredPosition, (Vector2{5, 5}));

    // A row added by an end-of-frame task is in place when the frame is over.
    struct Owner : host::Behaviour {};
    auto* owner = host->CreateObject("Owner")->AddComponent<Owner>();
    // The builder and parent are passed as parameters because a coroutine keeps those in its own
    // frame. Captures would live in this temporary lambda, which is gone before the task resumes.
    owner->StartTask([](testsupport::InterfaceBuilder& b, host::Object* parent) -> host::Task {
        co_await host::EndOfFrame();
        b.Panel("Late", {0, 0, 280, 20}, parent);
    }(ui, list));
    StepFrames(1);
    // The new row brings the height to 153 + 10 + 20 = 183 and takes the lowest place, just above
    // the padding.
    EXPECT_EQ(list->FindChild("Late")->GetComponent<host::RectTransform>()->anchoredPosition,
              (Vector2{5, 5}));

    group->vertical = false;
    group->Arrange();
    // Laid out sideways, each row starts after the widths before it, so this one is at 295 across.
    // Heights are measured from the top edge: 183 - 5 - 41 = 137.
    EXPECT_EQ(rows[1]->anchoredPosition, (Vector2{5 + 280 + 10, 183 - 5 - 41}));
}

TEST_F(WidgetTest, RectanglesFollowTheirParentsAndTheInterfaceScale) {
    ui.CanvasObject()->GetTransform().localScale = {2, 2, 1};
    host::Object* panel = ui.Element("Panel", {100, 50, 300, 200});
    host::Object* child = ui.Element("Child", {10, 20, 30, 40}, panel);
    EXPECT_EQ(panel->GetComponent<host::RectTransform>()->ScreenRect(), (Rect{200, 100, 600, 400}));
    // Offsets are added before the canvas scale applies: (100 + 10) * 2 = 220 and (50 + 20) * 2 =
    // 140, with the size doubled as well.
    EXPECT_EQ(child->GetComponent<host::RectTransform>()->ScreenRect(), (Rect{220, 140, 60, 80}));
}

TEST_F(WidgetTest, HitsFindElementsPlacedThroughObjectsWithoutRectangles) {
    ui.CanvasObject()->GetTransform().localScale = {2, 2, 1};
    host::Object* panel = ui.Element("Panel", {100, 50, 300, 200});
    // The chain of rectangles is broken here, yet Deep must land where it would as a direct child
    // of the panel.
    host::Object* group = host->CreateObject("Group", panel);  // no rectangle of its own
    host::Picture* deep = ui.Panel("Deep", {10, 20, 30, 40}, group);
    const Rect placed{220, 140, 60, 80};  // from the panel's rectangle, scaled by the canvas
    EXPECT_EQ(deep->GetObject().GetComponent<host::RectTransform>()->ScreenRect(), placed);
    EXPECT_EQ(host::Canvas::Raycast(placed.Center()), &deep->GetObject());
    EXPECT_EQ(host::Canvas::Raycast(placed.Max()), &deep->GetObject());
    // One unit left of the edge lies over the panel, but that plain element takes no hit, so the
    // answer is nothing.
    EXPECT_EQ(host::Canvas::Raycast({placed.x - 1, placed.y}), nullptr);
}

TEST_F(WidgetTest, DestroyedTexturesAndSpritesShowAsNone) {
    host::Texture* texture = host::Texture::Create(4, 2);
    host::Sprite* sprite = host::Sprite::Create(texture);
    ASSERT_NE(sprite, nullptr);
    // Created from a texture alone, a sprite covers the whole texture, with its pivot at the
    // centre.
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 4, 2}));
    EXPECT_EQ(sprite->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->pixelsPerUnit, 100);

    auto* first = ui.Panel("First", {0, 0, 10, 10});
    auto* second = ui.Panel("Second", {0, 0, 10, 10});
    auto* raw = ui.Element("Raw", {0, 0, 10, 10})->AddComponent<host::RawPicture>();
    first->sprite = sprite;
    second->sprite = sprite;
    raw->texture = texture;
    EXPECT_EQ(first->ShownSprite(), sprite);
    EXPECT_EQ(raw->ShownTexture(), texture);

    // The sprite still exists at this point, but both pictures that share it must show nothing
    // once its texture is gone.
    host::Destroy(texture);
    EXPECT_EQ(first->ShownSprite(), nullptr);
    EXPECT_EQ(second->ShownSprite(), nullptr);
    EXPECT_EQ(raw->ShownTexture(), nullptr);
    host::Destroy(sprite);
    // The picture's reference to the destroyed sprite reads as empty, so it can be tested without
    // first being cleared.
    EXPECT_FALSE(first->sprite);
    // The counts are global, so they reach zero only if nothing else still holds a live texture or
    // sprite.
    EXPECT_EQ(host::Texture::LiveCount(), 0u);
    EXPECT_EQ(host::Sprite::LiveCount(), 0u);

    // Sizes that are refused give a null result, so callers have to check it before use.
    EXPECT_EQ(host::Texture::Create(0, 1), nullptr);
    EXPECT_EQ(host::Texture::Create(8193, 1), nullptr);
}

}  // namespace
