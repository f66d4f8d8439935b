// The named-event hub: finding the hub, listening, raising, listener identity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Constants.h"
#include "content/EventManager.h"
#include "tests/support/HostFixture.h"

namespace {

using Lines = std::vector<std::string>;
// Built from the class's own message, so a change of its wording needs no change here; "error: "
// is the prefix the test log puts before an error.
const std::string NO_HUB = "error: " + std::string(EventManager::NO_HUB_MESSAGE);

// Offers one handler for each kind of payload. They all write to one shared list, the object's
// name first, so a test can check both who was called and in which order.
class Hearer : public host::Behaviour {
public:
    // Not owned, and null until MakeHearer points it at the fixture's list; the handlers use it
    // unchecked, so a Hearer made in another way must set it first.
    std::vector<std::string>* heard = nullptr;
    void Hear() { heard->push_back(GetObject().name); }
    void HearBool(bool b) { heard->push_back(GetObject().name + (b ? " true" : " false")); }
    void HearText(std::string t) { heard->push_back(GetObject().name + " " + t); }
    void HearInt(int32_t n) { heard->push_back(GetObject().name + " " + std::to_string(n)); }
};

class EventManagerTest : public testsupport::HostTest {
protected:
    // The hub is looked up through static state that outlives a single test, so it is reset on
    // both sides. The destructor's reset runs before the base class is taken down.
    EventManagerTest() { EventManager::ResetClassState(); }
    ~EventManagerTest() override { EventManager::ResetClassState(); }

    EventManager* MakeHub(const std::string& name = "Hub") {
        return host->CreateObject(name)->AddComponent<EventManager>();
    }
    Hearer* MakeHearer(const std::string& name) {
        auto* h = host->CreateObject(name)->AddComponent<Hearer>();
        h->heard = &heard;
        return h;
    }
    std::vector<std::string> heard;
};

// Three calls log the missing hub: the start and both raises. The fourth line comes from the
// instance() check itself, which is why the exact list is compared before it and the count after
// it.
TEST_F(EventManagerTest, WithoutAHubListeningAndRaisingLogEveryTime) {
    auto* a = MakeHearer("a");
    auto listener = EventListener<>::Of(*a, &Hearer::Hear);
    EventManager::StartListening(Constants::LEVEL_LOAD_EVENT, listener);
    EventManager::TriggerEvent(Constants::LEVEL_LOAD_EVENT);
    EventManager::TriggerEvent("Localize", true);
    EventManager::StopListening(Constants::LEVEL_LOAD_EVENT, listener);  // silent
    EXPECT_EQ(log->Lines(), (Lines{NO_HUB, NO_HUB, NO_HUB}));
    EXPECT_EQ(EventManager::instance(), nullptr);
    EXPECT_EQ(log->Count(NO_HUB), 4u);

    // A hidden hub does not count; a shown one is found at the next use.
    auto* hidden = host->CreateObject("Hidden", nullptr, false)->AddComponent<EventManager>();
    EXPECT_EQ(EventManager::instance(), nullptr);
    hidden->GetObject().SetActive(true);
    EXPECT_EQ(EventManager::instance(), hidden);
    EXPECT_TRUE(hidden->eventDictionary && hidden->eventIntDictionary);
    EXPECT_TRUE(heard.empty());
}

// One name is registered in separate maps, chosen by the payload's type. A raise with true
// therefore reaches only HearBool, though "Go" also has plain, text and int listeners.
TEST_F(EventManagerTest, RaisingCallsTheListenersOfThatNameAndMapOnly) {
    MakeHub();
    auto* a = MakeHearer("a");
    auto* b = MakeHearer("b");
    EventManager::StartListening("Go", EventListener<>::Of(*a, &Hearer::Hear));
    EventManager::StartListening("Go", EventListener<>::Of(*b, &Hearer::Hear));
    EventManager::StartListening("Go", EventListener<bool>::Of(*a, &Hearer::HearBool));
    EventManager::StartListening("Go", EventListener<std::string>::Of(*a, &Hearer::HearText));
    EventManager::StartListening("Go", EventListener<int32_t>::Of(*b, &Hearer::HearInt));

    EventManager::TriggerEvent("Go");
    EXPECT_EQ(heard, (Lines{"a", "b"}));  // all have run when the raise returns
    heard.clear();
    EventManager::TriggerEvent("Go", true);
    // In overload resolution a string literal converts to bool more readily than to std::string.
    // The expected "a text" shows that the call still ends at the text listeners.
    EventManager::TriggerEvent("Go", "text");
    EventManager::TriggerEvent("Go", 7);
    EventManager::TriggerEvent("Nobody");
    EventManager::TriggerEvent("go");  // names are compared exactly
    EXPECT_EQ(heard, (Lines{"a true", "a text", "b 7"}));
    // Raising a name that nobody listens to is no error while a hub exists.
    EXPECT_TRUE(log->Lines().empty());
}

// A listener is known by its target and its operation, not by the callable it holds. Of three
// listeners on "Go" the first two removals take a's, so only b is left to hear the raise.
TEST_F(EventManagerTest, AListenerBuiltAnewForTheSameTargetAndOperationRemovesTheFirst) {
    MakeHub();
    auto* a = MakeHearer("a");
    auto* b = MakeHearer("b");
    EventManager::StartListening("Go", EventListener<>::Of(*a, &Hearer::Hear));
    EventManager::StartListening("Go", EventListener<>::Of(*b, &Hearer::Hear));
    EventManager::StartListening("Go", EventListener<>(a, "named", [&] { heard.push_back("named"); }));

    EventManager::StopListening("Go", EventListener<>::Of(*a, &Hearer::Hear));
    // The null callable is enough here, because removal only has to match a and "named".
    EventManager::StopListening("Go", EventListener<>(a, "named", nullptr));
    // Neither this nor the next call matches a registration: one has an unknown operation, the
    // other an event name without listeners. Both must leave b's listener alone.
    EventManager::StopListening("Go", EventListener<>(b, "another", nullptr));
    EventManager::StopListening("Elsewhere", EventListener<>::Of(*b, &Hearer::Hear));
    EventManager::TriggerEvent("Go");
    EXPECT_EQ(heard, (Lines{"b"}));
    EXPECT_EQ(EventManager::instance()->eventDictionary->count("Go"), 1u);
}

TEST_F(EventManagerTest, ListenersMayStopListeningWhileTheEventRuns) {
    MakeHub();
    auto* a = MakeHearer("a");
    auto* b = MakeHearer("b");
    // The variable must exist before the lambda that captures it by reference, so it starts
    // without a callable and gets the real one in the next statement. It has to outlive each raise
    // that may run the lambda.
    EventListener<> self(a, "self", nullptr);
    self = EventListener<>(a, "self", [&] {
        heard.push_back("a leaves");
        EventManager::StopListening("Go", self);
        // b is removed before its turn in the same raise, yet it is still called once; the removal
        // shows only in the second raise.
        EventManager::StopListening("Go", EventListener<>::Of(*b, &Hearer::Hear));
    });
    EventManager::StartListening("Go", self);
    EventManager::StartListening("Go", EventListener<>::Of(*b, &Hearer::Hear));
    EventManager::TriggerEvent("Go");
    EXPECT_EQ(heard, (Lines{"a leaves", "b"}));  // this raise had its list already
    heard.clear();
    EventManager::TriggerEvent("Go");
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventManagerTest, DestroyedListenersAndHubs) {
    EventManager* hub = MakeHub();
    auto* a = MakeHearer("a");
    EventManager::StartListening("Go", EventListener<>::Of(*a, &Hearer::Hear));
    // No frame is stepped between the destruction and the raise, so the listener has to be skipped
    // at once and not just after a later clean-up.
    host::Destroy(&a->GetObject());
    EventManager::TriggerEvent("Go");  // a destroyed listener's object is never called
    EXPECT_TRUE(heard.empty());

    // b stays alive when the hub goes. Its silence at the last raise is therefore due to the new
    // hub's empty maps and not to a destroyed target.
    auto* b = MakeHearer("b");
    EventManager::StartListening("Go", EventListener<>::Of(*b, &Hearer::Hear));
    host::Destroy(&hub->GetObject());
    EventManager::StopListening("Go", EventListener<>::Of(*b, &Hearer::Hear));  // no hub: silently dropped
    EXPECT_TRUE(log->Lines().empty());
    EventManager* next = MakeHub("Next");
    EventManager::TriggerEvent("Go");  // the next hub starts with empty maps
    EXPECT_EQ(EventManager::instance(), next);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(next->eventDictionary->empty());
}

}  // namespace
