// Pointer bindings: each pointer event over the element raises its own scene-bound event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/assets/Assets.h"
#include "host/core/Input.h"
#include "host/scene/SceneReader.h"
#include "host/ui/PointerBindings.h"
#include "host/ui/PointerDispatch.h"
#include "tests/support/HostFixture.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/SceneProbe.h"
#include "tests/support/Visitor.h"

namespace {

using Lines = std::vector<std::string>;
using host::PointerBindings;
using testsupport::Probe;

// Checks PointerBindings by two routes. One test reads an object from scene JSON and calls the
// handler methods directly, so only the binding from event to operation is involved. The other
// adds the component in code and lets the visitor's hovers and taps reach it, which brings hit
// testing, event order and the enabled state into play.
class PointerBindingsTest : public testsupport::HostTest {
protected:
    PointerBindingsTest() {
        // Input and PointerDispatch are reached through static calls, so fingers or hovers from an
        // earlier test could carry over without these resets.
        host::Input::Reset();
        host::PointerDispatch::Reset();
    }
    testsupport::InterfaceBuilder ui{*host};
    testsupport::Visitor visitor{*host};
};

TEST_F(PointerBindingsTest, SceneDataBindsEveryEvent) {
    std::vector<host::Object*> roots;
    std::string error;
    // Each target refers by id to the Probe declared on the same object. Arguments may be text, as
    // for Say, or a number, as for SetMood.
    ASSERT_TRUE(host::SceneReader::ReadScene(R"({"objects": [{"name": "Star", "components": [
        {"type": "Probe", "id": "p"},
        {"type": "PointerBindings", "fields": {
          "onEnter": [{"target": {"ref": "p"}, "operation": "Say", "argument": "enter"}],
          "onExit": [{"target": {"ref": "p"}, "operation": "Say", "argument": "exit"}],
          "onDown": [{"target": {"ref": "p"}, "operation": "Say", "argument": "down"}],
          "onUp": [{"target": {"ref": "p"}, "operation": "Say", "argument": "up"}],
          "onClick": [{"target": {"ref": "p"}, "operation": "SetMood", "argument": 1}]}}]}]})",
                                             host->ActiveScene(), host::Assets::PackageScope(), "star.json",
                                             roots, error))
        << error;
    auto* bindings = roots[0]->GetComponent<PointerBindings>();
    auto* probe = roots[0]->GetComponent<Probe>();
    host::PointerEvent event;
    bindings->OnPointerEnter(event);
    bindings->OnPointerDown(event);
    bindings->OnPointerUp(event);
    bindings->OnPointerClick(event);
    bindings->OnPointerExit(event);
    // The order follows the calls above, not the order of the fields in the scene data.
    EXPECT_EQ(probe->heard, (Lines{"say enter", "say down", "say up", "mood 1", "say exit"}));
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(PointerBindingsTest, PointerOverTheElementRaisesTheEventsWhileEnabled) {
    auto* item = ui.Panel("Item", {100, 100, 200, 80});
    auto* bindings = item->GetObject().AddComponent<PointerBindings>();
    Lines heard;
    // The name is copied into the listener because the parameter is gone once note returns; heard
    // outlives the input below.
    auto note = [&](host::SceneEvent<>& event, std::string name) {
        event.AddListener([&heard, name] { heard.push_back(name); });
    };
    note(bindings->onEnter, "enter");
    note(bindings->onExit, "exit");
    note(bindings->onDown, "down");
    note(bindings->onUp, "up");
    note(bindings->onClick, "click");

    // Item spans 100 to 300 across and 100 to 180 up, so the first point is inside and the second
    // outside.
    visitor.Hover({150, 120});
    visitor.Hover({900, 600});
    visitor.Tap(*item);
    // A finger enters as it touches and leaves as it lifts.
    EXPECT_EQ(heard, (Lines{"enter", "exit", "enter", "down", "up", "click", "exit"}));

    heard.clear();
    // Hover and tap are both repeated, so a disabled component must stay silent for mouse and
    // finger alike.
    bindings->SetEnabled(false);
    visitor.Hover({150, 120});
    visitor.Tap(*item);
    visitor.Hover({900, 600});
    EXPECT_TRUE(heard.empty());
}

}  // namespace
