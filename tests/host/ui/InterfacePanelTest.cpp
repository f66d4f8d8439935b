// An interface panel read from scene data: every widget with its fields, events bound to
// operations of other objects and pressed by a visitor, the printed tree, and copies of the panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/assets/Assets.h"
#include "host/scene/Instantiate.h"
#include "host/scene/SceneReader.h"
#include "host/scene/TreePrinter.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/InputField.h"
#include "host/ui/LayoutFitter.h"
#include "host/ui/Picture.h"
#include "host/ui/PointerDispatch.h"
#include "host/ui/RawPicture.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Slider.h"
#include "host/ui/TextWidget.h"
#include "host/ui/Toggle.h"
#include "tests/support/HostFixture.h"
#include "tests/support/SceneProbe.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Visitor.h"

namespace {

using Lines = std::vector<std::string>;
using testsupport::Probe;

// Screen rectangles: the canvas covers the screen, the panel sits at (100, 100).
const char* PANEL = R"({"objects": [
 {"name": "Canvas", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": {"x": 1280, "y": 720}}},
    {"type": "Canvas", "fields": {"sortOrder": 2}}],
  "children": [
   {"name": "Panel", "id": "panel", "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": {"x": 100, "y": 100}, "sizeDelta": {"x": 800, "y": 500}}},
      {"type": "Picture", "fields": {"color": "#202030", "sprite": "Frame"}}],
    "children": [
     {"name": "Listener", "components": [{"type": "Probe", "id": "probe"}]},
     {"name": "Title", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": {"x": 0, "y": 440}, "sizeDelta": {"x": 800, "y": 60}}},
        {"type": "TextWidget", "fields": {"text": "Settings", "bold": true, "hitTest": false, "color": {"r": 0, "g": 0, "b": 0}}}]},
     {"name": "Ok", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": {"x": 20, "y": 20}, "sizeDelta": {"x": 200, "y": 80}}},
        {"type": "Picture"},
        {"type": "Button", "fields": {"onClick": [
           {"target": {"ref": "probe"}, "operation": "Ping"},
           {"target": {"ref": "outside"}, "operation": "SetActive", "argument": false}]}}]},
     {"name": "Tabs", "id": "tabs", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": {"x": 300, "y": 20}, "sizeDelta": {"x": 200, "y": 80}}},
        {"type": "ToggleGroup", "fields": {"allowSwitchOff": true}}],
      "children": [
       {"name": "Sound", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": {"x": 80, "y": 80}}},
          {"type": "Picture"},
          {"type": "Toggle", "fields": {"group": {"ref": "tabs"}, "graphic": {"ref": "check"},
             "onValueChanged": [{"target": {"ref": "probe"}, "operation": "Toggle"}]}}],
        "children": [
         {"name": "Check", "id": "check", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": {"x": 80, "y": 80}}},
            {"type": "Picture", "enabled": false, "fields": {"hitTest": false}}]}]}]},
     {"name": "Volume", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": {"x": 20, "y": 150}, "sizeDelta": {"x": 400, "y": 40}}},
        {"type": "Picture"},
        {"type": "Slider", "fields": {"maxValue": 10, "value": 5,
           "onValueChanged": [{"target": {"ref": "probe"}, "operation": "SetSpeed"}]}}]},
     {"name": "Name", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": {"x": 20, "y": 220}, "sizeDelta": {"x": 400, "y": 50}}},
        {"type": "Picture"},
        {"type": "InputField", "fields": {"characterLimit": 8, "textComponent": {"ref": "nameText"},
           "placeholder": {"ref": "nameHint"},
           "onEndEdit": [{"target": {"ref": "probe"}, "operation": "Say"}]}}],
      "children": [
       {"name": "Text", "id": "nameText", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": {"x": 400, "y": 50}}},
          {"type": "TextWidget", "fields": {"hitTest": false}}]},
       {"name": "Hint", "id": "nameHint", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": {"x": 400, "y": 50}}},
          {"type": "TextWidget", "fields": {"text": "Your name", "hitTest": false}}]}]},
     {"name": "Strip", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": {"x": 450, "y": 150}, "sizeDelta": {"x": 300, "y": 200}}},
        {"type": "Picture"},
        {"type": "ScrollView", "fields": {"content": {"ref": "content"}, "vertical": false}}],
      "children": [
       {"name": "Content", "id": "content", "components": [
          {"type": "RectTransform"},
          {"type": "LayoutFitter", "fields": {"horizontalFit": true, "verticalFit": false}}],
        "children": [
         {"name": "A", "components": [{"type": "RectTransform", "fields": {"sizeDelta": {"x": 200, "y": 200}}}]},
         {"name": "B", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": {"x": 200, "y": 0}, "sizeDelta": {"x": 200, "y": 200}}}]}]}]},
     {"name": "Video", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": {"x": 600, "y": 400}, "sizeDelta": {"x": 160, "y": 90}}},
        {"type": "RawPicture", "fields": {"texture": "Sky", "hitTest": false}}]}]}]},
 {"name": "Outside", "id": "outside"}
]})";

// Reads a complete settings panel from scene data and uses it as a visitor would. The fixture
// writes the pictures, reads the scene and keeps its two roots; At() then finds widgets by path.
// One test compares fields with the scene text, taps and types, and follows the events to the
// Probe and to the "Outside" object. The other copies the panel and checks that references within
// it lead into the copy while references to the outside stay as they were.
class InterfacePanelTest : public testsupport::HostTest {
protected:
    // Static input state is reset first. The picture files have to be in place before the scene is
    // read, because its "Frame" and "Sky" fields refer to them by name.
    InterfacePanelTest() {
        host::Input::Reset();
        host::PointerDispatch::Reset();
        std::filesystem::create_directories(packageDir / "assets" / "Sprite");
        std::filesystem::create_directories(packageDir / "assets" / "Texture");
        WritePackageFile("assets/Sprite/Frame.png", testsupport::PngFile(32, 16));
        WritePackageFile("assets/Texture/Sky.png", testsupport::PngFile(16, 9));
        std::string error;
        EXPECT_TRUE(host::SceneReader::ReadScene(PANEL, host->ActiveScene(), host::Assets::PackageScope(),
                                                 "panel.json", roots, error))
            << error;
        // The message after << is evaluated only when the check fails, so Lines()[0] is not
        // reached on an empty log.
        EXPECT_TRUE(log->Lines().empty()) << log->Lines()[0];
        // Roots come in the order of the scene text, "Canvas" and then "Outside". A failed read
        // above does not stop the constructor, and at() throws then instead of reading past the
        // end.
        canvas = roots.at(0);
        panel = canvas->FindChild("Panel");
        outside = roots.at(1);
    }

    // The component of type T on the object at `path` below `root` ("Tabs/Sound").
    template <class T>
    static T* At(host::Object* root, const std::string& path) {
        host::Object* o = root;
        // For "Tabs/Sound" the first round looks up "Tabs" and sets start to 5; the second takes
        // "Sound" and sets start to 11, past the length of 10, which ends the loop. A missing
        // child makes o null and ends it early.
        for (size_t start = 0; o && start <= path.size();) {
            // find() returns npos after the last slash, and min() turns that into the end of the
            // path, so the last part needs no case of its own.
            size_t slash = std::min(path.find('/', start), path.size());
            o = o->FindChild(path.substr(start, slash - start));
            start = slash + 1;
        }
        // Null means either that the path leads nowhere or that the object has no such component.
        return o ? o->GetComponent<T>() : nullptr;
    }

    std::vector<host::Object*> roots;
    host::Object* canvas = nullptr;
    host::Object* panel = nullptr;
    host::Object* outside = nullptr;
    testsupport::Visitor visitor{*host};
};

TEST_F(InterfacePanelTest, EveryWidgetReadsItsFieldsAndItsEventsReachOtherObjects) {
    EXPECT_EQ(canvas->GetComponent<host::Canvas>()->sortOrder, 2);
    // The canvas sits at the origin and is not scaled, so the panel's position and size in the
    // scene are its screen pixels.
    EXPECT_EQ(panel->GetComponent<host::RectTransform>()->ScreenRect(), (host::Rect{100, 100, 800, 500}));
    auto* frame = panel->GetComponent<host::Picture>();
    // In "#202030" each pair is one channel in hexadecimal: 20 is 32 and 30 is 48, each divided by
    // 255. Without a fourth pair the alpha is 1.
    EXPECT_EQ(frame->color, (host::Color{32 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}));
    ASSERT_NE(frame->ShownSprite(), nullptr);
    // The width matches the 32 x 16 picture written by the fixture, so the name led to that file.
    EXPECT_EQ(frame->ShownSprite()->texture->Width(), 32);
    auto* title = At<host::TextWidget>(panel, "Title");
    EXPECT_EQ(title->text, "Settings");
    EXPECT_TRUE(title->bold);
    // This colour is written as an object with r, g and b, the other form that scene data may use.
    EXPECT_EQ(title->color, host::Color::Black());
    auto* sound = At<host::Toggle>(panel, "Tabs/Sound");
    auto* check = At<host::Picture>(panel, "Tabs/Sound/Check");
    // The id "tabs" belongs to the object, yet the field holds a component: the reference resolves
    // to the ToggleGroup found there. The id "probe", by contrast, is set on the component itself.
    EXPECT_EQ(sound->group.Get(), At<host::ToggleGroup>(panel, "Tabs"));
    EXPECT_TRUE(sound->group->allowSwitchOff);
    EXPECT_EQ(sound->graphic.Get(), check);
    EXPECT_FALSE(sound->IsOn());
    auto* volume = At<host::Slider>(panel, "Volume");
    EXPECT_EQ(volume->Value(), 5);
    EXPECT_EQ(volume->maxValue, 10);
    auto* name = At<host::InputField>(panel, "Name");
    EXPECT_EQ(name->characterLimit, 8);
    EXPECT_EQ(name->textComponent.Get(), At<host::TextWidget>(panel, "Name/Text"));
    // The field holds no text yet, so its hint is visible.
    EXPECT_TRUE(name->placeholder->IsEnabled());
    auto* strip = At<host::ScrollView>(panel, "Strip");
    EXPECT_FALSE(strip->vertical);
    EXPECT_EQ(strip->content.Get(), At<host::RectTransform>(panel, "Strip/Content"));
    // The scene gives the content no size. Row A covers 0 to 200 and B covers 200 to 400, so the
    // fitter makes it 400 wide.
    EXPECT_EQ(strip->content->sizeDelta.x, 400) << "fitted to its rows";
    EXPECT_EQ(At<host::RawPicture>(panel, "Video")->ShownTexture()->Height(), 9);

    auto* probe = At<Probe>(panel, "Listener");
    // The button has two scene listeners, and one tap runs both. "Outside" comes after the button
    // in the scene text and under another root, so references may point forward and across roots.
    visitor.Tap(*At<host::Button>(panel, "Ok"));
    EXPECT_EQ(probe->heard, (Lines{"ping"}));
    EXPECT_FALSE(outside->ActiveSelf());

    visitor.Tap(*sound);
    // The scene leaves the toggle off and its check mark disabled; the tap changes both together.
    EXPECT_TRUE(sound->IsOn());
    EXPECT_TRUE(check->IsEnabled());
    // The slider starts at x = 100 + 20 = 120 and is 400 wide, so 220 is a quarter of the way and
    // gives 0.25 x 10 = 2.5. It spans y = 250 to 290, with 270 in the middle.
    visitor.Tap({120 + 100, 270});  // a quarter along the slider
    // "Annabelle" has nine letters and the limit is 8, so the last one is dropped.
    visitor.Type(*name, "Annabelle");
    // Return ends the editing, which is what sends the text to the onEndEdit listener.
    visitor.PressKey(host::Key::Return);
    // The probe's whole history is compared, so it also shows that reading the scene fired no
    // events: the slider's initial 5 does not appear.
    EXPECT_EQ(probe->heard, (Lines{"ping", "on", "speed 2.500000", "say Annabell"}));

    std::string tree = host::TreePrinter::Print(*canvas);
    // A listener on a component prints the object's path, the component type and the operation,
    // while one on an object prints no type. The six spaces are the indent of a component two
    // levels below the root.
    EXPECT_NE(tree.find("      [Button] interactable=true onClick=[&\"Canvas/Panel/Listener\":Probe.Ping(), "
                        "&\"Outside\".SetActive(false)]\n"),
              std::string::npos)
        << tree;
    // The decimals are the same channels as above: 32 / 255 = 0.1254902 and 48 / 255 = 0.1882353.
    EXPECT_NE(tree.find("[Picture] color=rgba(0.1254902, 0.1254902, 0.1882353, 1) hitTest=true "
                        "sprite=Sprite \"Frame\" preserveAspect=false\n"),
              std::string::npos)
        << tree;
    EXPECT_NE(tree.find("[RectTransform] anchoredPosition=(100, 100) sizeDelta=(800, 500)\n"),
              std::string::npos)
        << tree;
}

TEST_F(InterfacePanelTest, ACopyOfThePanelPointsIntoItselfAndAnswersOnItsOwn) {
    auto* button = At<host::Button>(panel, "Ok");
    // Added only so that the copy can later be shown to lack it.
    button->onClick.AddListener([] {});
    // The toggle and the text are changed before copying, so the checks below tell whether the
    // copy takes the present state or the one in the scene data.
    At<host::Toggle>(panel, "Tabs/Sound")->SetIsOn(true);
    At<host::InputField>(panel, "Name")->SetText("Ann");
    auto* original = At<Probe>(panel, "Listener");
    // Forgets whatever the changes above made the probe hear; it has to be empty at the end to
    // show that the copy's events stay away from it.
    original->heard.clear();

    host::Object* copy = host::Instantiate(*panel, canvas);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, panel);
    auto* sound = At<host::Toggle>(copy, "Tabs/Sound");
    // Paths are looked up from the copy here, so each of these references must lead to the copy's
    // own counterpart and not back into the original panel.
    EXPECT_EQ(sound->group.Get(), At<host::ToggleGroup>(copy, "Tabs"));
    EXPECT_EQ(sound->graphic.Get(), At<host::Picture>(copy, "Tabs/Sound/Check"));
    EXPECT_TRUE(sound->IsOn());
    EXPECT_TRUE(sound->graphic->IsEnabled());
    auto* name = At<host::InputField>(copy, "Name");
    EXPECT_EQ(name->Text(), "Ann");
    EXPECT_EQ(name->textComponent.Get(), At<host::TextWidget>(copy, "Name/Text"));
    EXPECT_EQ(name->placeholder.Get(), At<host::TextWidget>(copy, "Name/Hint"));
    EXPECT_EQ(At<host::ScrollView>(copy, "Strip")->content.Get(),
              At<host::RectTransform>(copy, "Strip/Content"));
    // Assets are shared rather than duplicated: both pictures show the same sprite object.
    EXPECT_EQ(copy->GetComponent<host::Picture>()->ShownSprite(),
              panel->GetComponent<host::Picture>()->ShownSprite());

    auto* copied = At<host::Button>(copy, "Ok");
    auto* probe = At<Probe>(copy, "Listener");
    ASSERT_EQ(copied->onClick.sceneListeners.size(), 2u);
    // The first listener pointed inside the panel and is redirected to the copy's own probe.
    EXPECT_EQ(copied->onClick.sceneListeners[0].component.Get(), probe);
    EXPECT_EQ(copied->onClick.sceneListeners[1].object.Get(), outside) << "outside the copy: kept";
    EXPECT_EQ(copied->onClick.CodeListenerCount(), 0u) << "code listeners stay with the original";

    // The copy is drawn over the original, so the visitor's taps reach the copy only.
    visitor.Tap(*copied);
    visitor.Tap(*sound);
    // The toggle was copied while on and its group allows switching off, so one tap turns it off
    // and the probe hears "off".
    EXPECT_EQ(probe->heard, (Lines{"ping", "off"}));
    EXPECT_TRUE(original->heard.empty());
    EXPECT_TRUE(At<host::Toggle>(panel, "Tabs/Sound")->IsOn()) << "another group";
    // The second listener still points at the one "Outside" object of the scene, so pressing the
    // copied button switches that off.
    EXPECT_FALSE(outside->ActiveSelf());
}

}  // namespace
