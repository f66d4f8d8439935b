// Text widgets localised by key once (LocalizeItem) or by recipe on every language change
// (LocalizedItem).
#include <gtest/gtest.h>

#include "content/EventManager.h"
#include "content/LocalizationText.h"
#include "content/LocalizeItem.h"
#include "content/LocalizedItem.h"
#include "host/platform/Preferences.h"
#include "tests/support/HostFixture.h"

namespace {

// "@Street" is there for its ß, which turns into two letters in upper case and so makes the text
// longer.
const char* const TABLE = R"(<?xml version="1.0" encoding="utf-8"?>
<Texts>
  <Keys>
    <TextKey name="@A"><en>Alpha</en><de>Anfang</de></TextKey>
    <TextKey name="@B"><en>Beta</en><de>Bahn</de></TextKey>
    <TextKey name="@Street"><en>Straße</en><de>Straße</de></TextKey>
  </Keys>
</Texts>
)";

class LocalizedItemTest : public testsupport::HostTest {
protected:
    // The hub must exist before a LocalizedItem is enabled, because the item starts listening at
    // that moment. The table is written before any lookup for the same reason: enabling already
    // builds the text.
    LocalizedItemTest() {
        LocalizationText::ResetClassState();
        EventManager::ResetClassState();
        host->CreateObject("Hub")->AddComponent<EventManager>();
        WritePackageFile("LocalizationText.xml", TABLE);
    }
    ~LocalizedItemTest() override {
        LocalizationText::ResetClassState();
        EventManager::ResetClassState();
    }

    // A text widget as the scene sets it, with a LocalizedItem of that recipe.
    LocalizedItem* Recipe(const std::string& recipe, bool upper = false, bool lower = false,
                          bool version = false) {
        // Created inactive, so that the recipe and its flags are all in place before the item is
        // enabled. On an active object the item would be enabled as it is added, with an empty
        // recipe.
        host::Object* object = host->CreateObject("Label", nullptr, false);
        object->AddComponent<host::TextWidget>()->text = "as set in the scene";
        auto* item = object->AddComponent<LocalizedItem>();
        item->localizationContent = recipe;
        item->uppercase = upper;
        item->lowercase = lower;
        item->addVersion = version;
        // Builds the text at once; the callers read it without stepping a frame.
        object->SetActive(true);
        return item;
    }
    static const std::string& TextOf(host::Behaviour* b) {
        return b->GetObject().GetComponent<host::TextWidget>()->text;
    }
};

TEST_F(LocalizedItemTest, RecipesJoinKeysAndLiteralPieces) {
    struct Case {
        std::string recipe;
        std::string text;
        bool upper = false, lower = false, version = false;
    };
    // Plus signs and single spaces separate the pieces and are not shown; a piece that begins with
    // @ is looked up, any other is taken as it stands. In "@A  @B" the first space ends "@A" and
    // the second begins the piece " @B", which no longer starts with @ and stays literal. To show
    // a space it has to be a piece of its own, as in "@A+ +@B". Empty pieces, as in "++@A+", add
    // nothing, and an empty recipe leaves the widget's text alone.
    const std::vector<Case> cases = {
        {"@A", "Alpha"},
        {"@A+@B", "AlphaBeta"},
        {"@A @B", "AlphaBeta"},
        {"@A  @B", "Alpha @B"},  // the second space opens a literal piece
        {"@A+ +@B", "Alpha Beta"},
        {"Hall @A", "HallAlpha"},
        {"@A", "Alpha\n1.0.0\n", false, false, true},
        {"++@A+", "Alpha"},
        {"@A++@B", "AlphaBeta"},
        {" @A", " @A"},  // a leading space is not a separator
        {"@A   x", "Alpha  x"},
        {"Price: 5", "Price:5"},
        {"@Missing", "@Missing[en] No Text defined"},
        {"@Street @A", "STRASSEALPHA", true},
        {"@Street", "straße", false, true},
        {"@A", "alpha", true, true},  // both: ends in lower case
        {"", "as set in the scene"},
    };
    for (const auto& c : cases) {
        LocalizedItem* item = Recipe(c.recipe, c.upper, c.lower, c.version);
        EXPECT_EQ(TextOf(item), c.text) << '"' << c.recipe << '"';
    }
}

TEST_F(LocalizedItemTest, RecipeWidgetsFollowEveryLanguageChangeWhileEnabled) {
    LocalizedItem* shown = Recipe("@A @B");
    LocalizedItem* hidden = Recipe("@A");
    // Hiding the object and disabling the component are two ways to stop the item from following
    // the language; both leave the last text standing.
    hidden->GetObject().SetActive(false);
    LocalizedItem* disabled = Recipe("@B");
    disabled->SetEnabled(false);

    LocalizationText::SetLanguage("de");
    EXPECT_EQ(TextOf(shown), "AnfangBahn") << "rebuilt before SetLanguage returned";
    EXPECT_EQ(TextOf(hidden), "Alpha");
    EXPECT_EQ(TextOf(disabled), "Beta");

    hidden->GetObject().SetActive(true);  // builds again as it is enabled
    EXPECT_EQ(TextOf(hidden), "Anfang");

    // Changed by hand so that a rebuild can be seen: the language stays German, and the text would
    // look the same either way.
    shown->GetObject().GetComponent<host::TextWidget>()->text = "changed";
    LocalizationText::SetLanguage("de");  // the same language still raises the event
    EXPECT_EQ(TextOf(shown), "AnfangBahn");

    host::Destroy(&shown->GetObject());
    StepFrames(1);
    // After one widget is destroyed, the event must still reach those left. The hidden one has
    // been shown again and listens once more.
    LocalizationText::SetLanguage("en");
    EXPECT_EQ(TextOf(hidden), "Alpha");
}

TEST_F(LocalizedItemTest, KeyWidgetLocalisesOnceOneFrameAfterItStarts) {
    host::Object* object = host->CreateObject("Title");
    auto* text = object->AddComponent<host::TextWidget>();
    // The widget's own text is the key here, not a field of the item.
    text->text = "@A";
    auto* item = object->AddComponent<LocalizeItem>();
    // The item finds the text widget on its own object as soon as it is added, before any frame
    // has run.
    EXPECT_EQ(item->itemText.Get(), text);

    StepFrames(1);  // before its first frame: the task starts and waits a frame
    EXPECT_EQ(text->text, "@A");
    StepFrames(1);
    EXPECT_EQ(text->text, "Alpha");

    LocalizationText::SetLanguage("de");
    StepFrames(2);
    EXPECT_EQ(text->text, "Alpha") << "does not follow later changes";

    // Run again by hand, it looks up "Alpha", which is no key, in the German table, and the answer
    // for an undefined text replaces the title.
    item->LocalizeText();  // the shown text is taken as the key now
    StepFrames(1);
    EXPECT_EQ(text->text, "Alpha[de] No Text defined");
}

TEST_F(LocalizedItemTest, KeyWidgetHiddenBeforeItsFrameKeepsTheKey) {
    host::Object* object = host->CreateObject("Title");
    auto* text = object->AddComponent<host::TextWidget>();
    text->text = "@B";
    object->AddComponent<LocalizeItem>();
    StepFrames(1);
    // Hiding comes while the task waits for its frame and ends it. The item starts only once, so
    // showing the object again does not start a new task and the key stays on the screen.
    object->SetActive(false);
    StepFrames(2);
    object->SetActive(true);
    // One frame more than the two that a fresh start would need, so a restarted task would have
    // been seen.
    StepFrames(3);
    EXPECT_EQ(text->text, "@B");
}

// Without a hub, "Localize" has nowhere to go and says so, whether or not a hub was there before.
class LocalizeWithoutAHubTest : public testsupport::HostTest {
protected:
    // Resets the hub and makes none, unlike the fixture above.
    LocalizeWithoutAHubTest() {
        LocalizationText::ResetClassState();
        EventManager::ResetClassState();
        WritePackageFile("LocalizationText.xml", TABLE);
    }
    ~LocalizeWithoutAHubTest() override {
        LocalizationText::ResetClassState();
        EventManager::ResetClassState();
    }
};

TEST_F(LocalizeWithoutAHubTest, TheErrorLineAndNothingElseWhateverCameBefore) {
    const std::vector<std::string> noHub = {"error: " + std::string(EventManager::NO_HUB_MESSAGE)};
    // The second round must give the same lines as the first, although a hub was in use and then
    // destroyed: a hub that is gone must not count as found.
    for (bool hubBefore : {false, true}) {
        SCOPED_TRACE(hubBefore ? "a hub came and went" : "never a hub");
        // The round before ended in German. The stored language is put back first and the class
        // state dropped after it, so that the next lookup reads "en" from the preferences.
        host::Preferences::SetString("LANGUAGE", "en");
        LocalizationText::ResetClassState();
        if (hubBefore) {
            host::Object* hub = host->CreateObject("Hub");
            hub->AddComponent<EventManager>();
            // Raised while the hub exists, so that the class has really found and used it before
            // it goes.
            EventManager::TriggerEvent(LocalizationText::LOCALIZE_EVENT);
            host::Destroy(hub);
            StepFrames(1);
        }
        log->Clear();
        host::Object* object = host->CreateObject("Label", nullptr, false);
        auto* widget = object->AddComponent<host::TextWidget>();
        object->AddComponent<LocalizedItem>()->localizationContent = "@A";
        object->SetActive(true);
        // The text is built although the item cannot listen; only later language changes are lost.
        EXPECT_EQ(widget->text, "Alpha");
        EXPECT_EQ(log->Lines(), noHub) << "listening";

        log->Clear();
        LocalizationText::SetLanguage("de");
        // The log was cleared after the widget's own error, so this single line comes from the
        // raise in SetLanguage.
        EXPECT_EQ(log->Lines(), noHub) << "raising";
        EXPECT_EQ(widget->text, "Alpha") << "nobody heard it";
        // Takes the label away before the next round, which creates its own.
        host::Destroy(object);
        StepFrames(1);
    }
}

}  // namespace
