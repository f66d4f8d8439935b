// Named events of localisation, on the plain list and once a hub has taken them over.
#include <gtest/gtest.h>

#include "content/EventRoute.h"
#include "tests/support/HostFixture.h"

namespace {

// The route keeps its listeners and its connected hub in static state, so both ends of a test
// reset it; otherwise the hub connected by one test would take the events of the next.
class EventRouteTest : public testsupport::HostTest {
protected:
    EventRouteTest() { EventRoute::ResetClassState(); }
    ~EventRouteTest() override { EventRoute::ResetClassState(); }

    // The callable records "object.operation", for example "A.Localize". It reads the target's
    // name only when it is called, so the target must still exist at that moment.
    EventRoute::Listener Listener(host::Component* target, const std::string& operation) {
        return {target, operation,
                [this, target, operation] { calls.push_back(target->GetObject().name + "." + operation); }};
    }

    // These initialisers run after the base class is built, so the host is there, but before this
    // fixture's constructor body.
    host::Component* a = host->CreateObject("A")->AddComponent<host::Behaviour>();
    host::Component* b = host->CreateObject("B")->AddComponent<host::Behaviour>();
    std::vector<std::string> calls;
};

// No hub is connected here, so the route's own list does the work and calls the listeners in the
// order they were added.
TEST_F(EventRouteTest, ListenersAreKnownByTargetAndOperation) {
    EventRoute::StartListening("Localize", Listener(a, "Localize"));
    EventRoute::StartListening("Localize", Listener(b, "Localize"));
    EventRoute::StartListening("Other", Listener(a, "Other"));
    EventRoute::TriggerEvent("Localize");
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Localize", "B.Localize"}));

    calls.clear();
    EventRoute::StopListening("Localize", {a, "Localize", {}});  // built anew, same identity
    // The target matches but the operation does not, so B stays registered and is the one call
    // recorded below.
    EventRoute::StopListening("Localize", {b, "Elsewhere", {}});
    EventRoute::TriggerEvent("Localize");
    EventRoute::TriggerEvent("Nobody");
    EXPECT_EQ(calls, (std::vector<std::string>{"B.Localize"}));

    // A target destroyed meanwhile is not called.
    calls.clear();
    // Only the component is destroyed, not its object; that is enough for the listener to be
    // passed over.
    host::Destroy(b);
    EventRoute::TriggerEvent("Localize");
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventRouteTest, AConnectedHubTakesOverTheListenersAndTheEvents) {
    EventRoute::StartListening("Localize", Listener(a, "Localize"));
    std::vector<std::string> hub;
    std::vector<EventRoute::Listener> kept;
    EventRoute::Connect({
        .startListening =
            [&](const std::string& name, const EventRoute::Listener& l) {
                hub.push_back("start " + name + " " + l.operation);
                // Keeps a copy of the listener, callable included, so that a later trigger can run
                // it.
                kept.push_back(l);
            },
        .stopListening =
            [&](const std::string& name, const EventRoute::Listener& l) {
                hub.push_back("stop " + name + " " + l.operation);
            },
        .triggerEvent =
            [&](const std::string& name) {
                hub.push_back("trigger " + name);
                for (auto& l : kept) l.call();
            },
    });
    EventRoute::StartListening("Localize", Listener(b, "Localize"));
    EventRoute::TriggerEvent("Localize");
    EventRoute::StopListening("Localize", {a, "Localize", {}});
    EXPECT_EQ(hub, (std::vector<std::string>{"start Localize Localize", "start Localize Localize",
                                             "trigger Localize", "stop Localize Localize"}));
    // Each listener appears once: after Connect the route no longer calls its own list beside the
    // hub's.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Localize", "B.Localize"}));
}

}  // namespace
