// Radio groups: a press makes one item of its group active and every member raises its own
// events; a deactivatable item pressed while active leaves the group with none; other groups
// are untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/ui/Button.h"
#include "tests/support/HostFixture.h"
#include "ui/shell/ButtonGroupItem.h"

namespace {

using Events = std::vector<std::string>;

class ButtonGroupItemTest : public testsupport::HostTest {
protected:
    // An item beside a button, its events written to `events` as "NAME activate", "NAME
    // deactivate" and "NAME on" / "NAME off".
    ButtonGroupItem* Item(const std::string& name, int group, bool active, bool deactivatable = false) {
        host::Object* object = host->CreateObject(name, nullptr, false);
        object->AddComponent<host::Button>();
        auto* item = object->AddComponent<ButtonGroupItem>();
        item->buttonGroupId = group;
        item->active = active;
        item->deactivatable = deactivatable;
        item->activateEvent.AddListener([this, name] { events.push_back(name + " activate"); });
        item->deactivateEvent.AddListener([this, name] { events.push_back(name + " deactivate"); });
        item->triggerEvent.AddListener(
            [this, name](bool on) { events.push_back(name + (on ? " on" : " off")); });
        object->SetActive(true);
        return item;
    }
    static void Press(ButtonGroupItem* item) { item->GetObject().GetComponent<host::Button>()->Press(); }
    Events Take() { return std::exchange(events, {}); }

    Events events;
};

TEST_F(ButtonGroupItemTest, APressActivatesOneOfItsGroupAndEveryMemberSaysSo) {
    ButtonGroupItem* a = Item("A", 1, true);
    ButtonGroupItem* b = Item("B", 1, false);
    ButtonGroupItem* c = Item("C", 1, false);
    ButtonGroupItem* other = Item("Other", 2, true);
    EXPECT_EQ(Take(), (Events{"A on", "B off", "C off", "Other on"}));  // each says its start state

    Press(b);
    EXPECT_EQ(Take(), (Events{"A deactivate", "A off", "B activate", "B on", "C deactivate", "C off"}));
    EXPECT_FALSE(a->active);
    EXPECT_TRUE(b->active);
    EXPECT_FALSE(c->active);
    EXPECT_TRUE(other->active);

    // The active item pressed again stays active and everyone says so again.
    Press(b);
    EXPECT_EQ(Take(), (Events{"A deactivate", "A off", "B activate", "B on", "C deactivate", "C off"}));

    // A destroyed item leaves the group.
    host::Destroy(&c->GetObject());
    StepFrames(1);
    EXPECT_EQ(std::count(ButtonGroupItem::buttons.begin(), ButtonGroupItem::buttons.end(), c), 0);
    Press(a);
    EXPECT_EQ(Take(), (Events{"A activate", "A on", "B deactivate", "B off"}));
}

TEST_F(ButtonGroupItemTest, ADeactivatableActiveItemPressedLeavesTheGroupWithoutAnActiveOne) {
    ButtonGroupItem* a = Item("A", 3, true, true);
    ButtonGroupItem* b = Item("B", 3, false, true);
    Take();
    Press(a);
    EXPECT_EQ(Take(), (Events{"A deactivate", "A off", "B deactivate", "B off"}));
    EXPECT_FALSE(a->active);
    EXPECT_FALSE(b->active);
    Press(a);  // inactive now, so it activates
    EXPECT_TRUE(a->active);
    Take();

    b->Deactivate();
    EXPECT_EQ(Take(), (Events{"B off", "B deactivate"}));
}

TEST_F(ButtonGroupItemTest, AMemberThatGoesAwayInItsOwnEventEndsItsTurnQuietly) {
    ButtonGroupItem* a = Item("A", 4, false);
    ButtonGroupItem* b = Item("B", 4, true);
    ButtonGroupItem* c = Item("C", 4, false);
    b->deactivateEvent.AddListener([b] { host::Destroy(&b->GetObject()); });
    Take();
    Press(a);  // outside a frame, where a destroy is carried out at once
    EXPECT_EQ(Take(), (Events{"A activate", "A on", "B deactivate", "C deactivate", "C off"}));
    EXPECT_TRUE(a->active);
    EXPECT_FALSE(c->active);
}

TEST_F(ButtonGroupItemTest, RemoveAllListenersDropsTheCodeListenersAndKeepsTheScenes) {
    host::Object* marker = host->CreateObject("Marker", nullptr, false);
    ButtonGroupItem* a = Item("A", 0, false);
    a->activateEvent.sceneListeners.push_back({marker, {}, "SetActive", host::Argument(true)});
    int added = 0;
    a->SetActivateEvent([&] { ++added; });
    a->RemoveAllListeners();
    a->Activate();
    EXPECT_EQ(added, 0);
    EXPECT_TRUE(marker->ActiveSelf());
}

}  // namespace
