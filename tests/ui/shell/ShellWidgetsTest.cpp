// The life-cycle events and the tab look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"
#include "tests/support/HostFixture.h"
#include "ui/shell/UIButtonColorChange.h"
#include "ui/shell/UIEvents.h"

namespace {

using ShellWidgetsTest = testsupport::HostTest;

// The listeners are added while the object is hidden, because "created" and "shown" are raised as
// it is first activated. "created" and "first frame" come once in a lifetime, "shown" and "hidden"
// with each switch.
TEST_F(ShellWidgetsTest, UIEventsRaisesOneEventAtEachMoment) {
    std::vector<std::string> seen;
    host::Object* object = host->CreateObject("Panel", nullptr, false);
    auto* events = object->AddComponent<UIEvents>();
    events->createdEvent.AddListener([&] { seen.push_back("created"); });
    events->firstFrameEvent.AddListener([&] { seen.push_back("first frame"); });
    events->shownEvent.AddListener([&] { seen.push_back("shown"); });
    events->hiddenEvent.AddListener([&] { seen.push_back("hidden"); });
    object->SetActive(true);
    // Two frames, to show that the second raises nothing.
    StepFrames(2);
    object->SetActive(false);
    object->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"created", "shown", "first frame", "hidden", "shown"}));
}

// Scenes bind this operation by its name, so the test looks it up in the registry and calls it
// with a boxed bool. Renaming it would break such bindings without a compile error.
TEST_F(ShellWidgetsTest, TheTabLookBindsAsSetEnabled) {
    const host::Color on{1, 0, 0}, off{0, 0, 1};
    auto* look = host->CreateObject("Tab")->AddComponent<UIButtonColorChange>();
    look->lineObject = host->CreateObject("Line", &look->GetObject());
    look->text = host->CreateObject("Label", &look->GetObject())->AddComponent<host::TextWidget>();
    look->activeColor = on;
    look->inactiveColor = off;
    const host::OperationInfo* operation = host::ComponentRegistry::FindOperation(*look, "SetEnabled");
    ASSERT_NE(operation, nullptr);

    operation->call(*look, host::Argument(true));
    // The line works the other way round from the flag: hidden on the active tab, visible on the
    // others.
    EXPECT_FALSE(look->lineObject->ActiveSelf());
    EXPECT_EQ(look->text->color, on);
    operation->call(*look, host::Argument(false));
    EXPECT_TRUE(look->lineObject->ActiveSelf());
    EXPECT_EQ(look->text->color, off);
}

}  // namespace
