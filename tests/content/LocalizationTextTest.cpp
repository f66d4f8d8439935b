/*
 * Checks how a text is found by key in an XML table and how the language is chosen, stored and
 * announced. A test writes a table into the package folder and then calls static functions, which
 * read the table when a lookup needs it and keep it until the language is set again; a new table
 * therefore shows only after that. Since this state outlives a test, the fixture resets it on both
 * sides. It also places a hub and counts the "Localize" events raised. The last test runs the
 * package's real table through the same lookups.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/EventManager.h"
#include "content/LocalizationText.h"
#include "host/platform/Preferences.h"
#include "tests/support/HostFixture.h"

namespace {

// Three entries in English and German; French lacks one entry; "de_CH" is complete.
const char* const TABLE = R"(<?xml version="1.0" encoding="utf-8"?>
<Texts>
  <Keys>
    <TextKey name="@Hello"><en>Hello</en><de>Hallo</de><fr>Bonjour</fr><de_CH>Grüezi</de_CH></TextKey>
    <TextKey name="@Bye"><en>Bye</en><de>Tschüss</de><de_CH>Ade</de_CH></TextKey>
    <TextKey name="@Count"><en>%NUMBER% left</en><de>%NUMBER% übrig</de><fr>%NUMBER% restant</fr><de_CH>%NUMBER% übrig</de_CH></TextKey>
  </Keys>
</Texts>
)";

class LocalizationTextTest : public testsupport::HostTest {
protected:
    // The order matters: old class state is dropped first, then the hub is made, and only then can
    // the probe listen, since listening without a hub would only log an error. The probe is ready
    // by then because member initialisers run before this body.
    LocalizationTextTest() {
        LocalizationText::ResetClassState();
        EventManager::ResetClassState();
        host->CreateObject("Hub")->AddComponent<EventManager>();
        EventManager::StartListening("Localize", {probe, "Count", [this] { ++localizeEvents; }});
    }
    ~LocalizationTextTest() override {
        LocalizationText::ResetClassState();
        EventManager::ResetClassState();
    }

    // Lets a test look for the file itself, to tell a value written again from one that was merely
    // unchanged.
    std::filesystem::path PreferencesFile() const { return settingsDir / "preferences.json"; }

    // Serves only as the target that identifies the counting listener.
    host::Component* probe = host->CreateObject("Probe")->AddComponent<host::Behaviour>();
    int localizeEvents = 0;
};

TEST_F(LocalizationTextTest, FirstLookupWithoutAStoredLanguageUsesEnglishAndStoresIt) {
    WritePackageFile("LocalizationText.xml", TABLE);
    // The test means something only if no language is stored yet.
    ASSERT_FALSE(host::Preferences::HasKey("LANGUAGE"));

    EXPECT_EQ(LocalizationText::GetText("@Hello"), "Hello");
    EXPECT_EQ(LocalizationText::GetLanguage(), "en");
    host::Preferences::Forget();  // read back from the file, as the next start would
    EXPECT_EQ(host::Preferences::GetString("LANGUAGE"), "en");
    // Settling on a language at the first lookup is not a language change, so no event is raised.
    EXPECT_EQ(localizeEvents, 0);
}

TEST_F(LocalizationTextTest, StoredLanguageIsReadOnFirstUse) {
    WritePackageFile("LocalizationText.xml", TABLE);
    // Has to come before the first lookup, which is when the stored language is read.
    host::Preferences::SetString("LANGUAGE", "de");
    EXPECT_EQ(LocalizationText::GetText("@Bye"), "Tschüss");
    // A missing key is answered with the key, the language in brackets and a fixed text, so the
    // gap can be seen on the screen.
    EXPECT_EQ(LocalizationText::GetText("@Missing"), "@Missing[de] No Text defined");
}

TEST_F(LocalizationTextTest, LookupsFollowTheTableRules) {
    // The root and its child have other names here than in TABLE, yet lookups work: what counts is
    // the place, not the name. Entries are taken from the root's first child only, which is why
    // "@SecondContainer" is not found.
    WritePackageFile("LocalizationText.xml", R"(<?xml version="1.0"?>
<Root>
  <Container>
    <TextKey name="@Plain"><en>Plain text</en></TextKey>
    <TextKey name="@Markup"><en>Big <b>bold</b> &amp; <i>small</i></en></TextKey>
    <TextKey name="@Empty"><en></en></TextKey>
    <TextKey name="@Twice"><en>first</en></TextKey>
    <TextKey name="@Twice"><en>second</en></TextKey>
    <TextKey name="@TwiceOnceHere"><de>nur deutsch</de></TextKey>
    <TextKey name="@TwiceOnceHere"><en>only once in English</en></TextKey>
    <TextKey name="@GermanOnly"><de>nur deutsch</de></TextKey>
    <TextKey name="@FirstOfTwo"><en>one</en><en>two</en></TextKey>
    <x:TextKey xmlns:x="urn:texts" name="@Prefixed"><x:en>with a prefix</x:en></x:TextKey>
    <Other name="@NotAnEntry"><en>ignored</en></Other>
  </Container>
  <Container>
    <TextKey name="@SecondContainer"><en>ignored</en></TextKey>
  </Container>
</Root>
)");
    // Some cases differ only slightly. "@Empty" has an English element without text and gets its
    // own answer, while "@GermanOnly" has no English element and counts as undefined. "@Twice" is
    // an error because both entries have English; "@TwiceOnceHere" is none, as only one of them
    // has. Two English elements in a single entry are no error either: the first is used. Markup
    // is dropped from the text but its content is kept, and entities are decoded.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"@Plain", "Plain text"},
        {"@Markup", "Big bold & small"},
        {"@Empty", "No Text for @Empty found"},
        {"@Twice", "@Twice has been found multiple times in the XML allowed only once!"},
        {"@TwiceOnceHere", "only once in English"},
        {"@GermanOnly", "@GermanOnly[en] No Text defined"},
        {"@FirstOfTwo", "one"},
        {"@Prefixed", "with a prefix"},
        {"@NotAnEntry", "@NotAnEntry[en] No Text defined"},
        {"@SecondContainer", "@SecondContainer[en] No Text defined"},
        {"@Unknown", "@Unknown[en] No Text defined"},
        {"", "[en] No Text defined"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(LocalizationText::GetText(key), text) << key;
    // Failed lookups are reported through the returned text alone, not in the log.
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(LocalizationTextTest, SetLanguageFallsBackToTheLanguagePartAndThenToEnglish) {
    WritePackageFile("LocalizationText.xml", TABLE);
    struct Case {
        std::string requested;
        std::string chosen;
        std::string hello;
    };
    // "de_AT" is not in the table, so its language part "de" is taken, while "de_CH" is complete
    // and stays. "fr" has a text for "@Hello" but lacks "@Bye", so it counts as unavailable and
    // English is chosen. "_de" has nothing before the underscore and ends at English too.
    const std::vector<Case> cases = {
        {"de", "de", "Hallo"},      {"de_AT", "de", "Hallo"}, {"de_CH", "de_CH", "Grüezi"},
        {"fr", "en", "Hello"},      {"fr_CA", "en", "Hello"}, {"xx", "en", "Hello"},
        {"de_AT_x", "de", "Hallo"}, {"", "en", "Hello"},      {"_de", "en", "Hello"},
    };
    int events = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        LocalizationText::SetLanguage(c.requested);
        EXPECT_EQ(LocalizationText::GetLanguage(), c.chosen);
        EXPECT_EQ(host::Preferences::GetString("LANGUAGE"), c.chosen);
        EXPECT_EQ(LocalizationText::GetText("@Hello"), c.hello);
        // Each call raises exactly one event, even where the outcome is the language already set,
        // as with "fr_CA" after "fr".
        EXPECT_EQ(localizeEvents, ++events);
    }
}

TEST_F(LocalizationTextTest, SettingTheCurrentLanguageWritesNothingButStillRaisesLocalizeAndRereadsTheTable) {
    WritePackageFile("LocalizationText.xml", TABLE);
    LocalizationText::SetLanguage("de");
    // This lookup also loads the table. Without it the changed file below would be read for the
    // first time anyway and would prove nothing about reading it again.
    ASSERT_EQ(LocalizationText::GetText("@Hello"), "Hallo");
    ASSERT_EQ(localizeEvents, 1);

    // With the file gone, any new write of the preferences would show as the file being back.
    std::filesystem::remove(PreferencesFile());
    std::string changed = TABLE;
    changed.replace(changed.find("Hallo"), 5, "Servus");
    WritePackageFile("LocalizationText.xml", changed);

    LocalizationText::SetLanguage("de");
    EXPECT_EQ(localizeEvents, 2);
    EXPECT_FALSE(std::filesystem::exists(PreferencesFile())) << "the unchanged language was stored again";
    // The language check emptied the table, so the next lookup reads the resource again.
    EXPECT_EQ(LocalizationText::GetText("@Hello"), "Servus");
}

TEST_F(LocalizationTextTest, LanguageExistNeedsTheLanguageOnEveryEntry) {
    WritePackageFile("LocalizationText.xml", TABLE);
    EXPECT_TRUE(LocalizationText::LanguageExist("en"));
    EXPECT_TRUE(LocalizationText::LanguageExist("de_CH"));
    // French has two of the three entries; the missing "@Bye" rules the whole language out.
    EXPECT_FALSE(LocalizationText::LanguageExist("fr"));
    // Language names are compared with their case.
    EXPECT_FALSE(LocalizationText::LanguageExist("EN"));
}

TEST_F(LocalizationTextTest, MissingOrBrokenTableGivesTheNoTextAnswerAndAnError) {
    // No table has been written yet. The caller gets the same answer as for an unknown key, so
    // only the log tells a missing table from a missing entry.
    EXPECT_EQ(LocalizationText::GetText("@Hello"), "@Hello[en] No Text defined");
    EXPECT_TRUE(log->Contains("error: The localisation table \"LocalizationText\" is missing"));

    log->Clear();
    WritePackageFile("LocalizationText.xml", "<?xml version=\"1.0\"?><Texts><Keys>");
    // The second lookup tries the resource again although the first found none: a failed load is
    // not remembered. Its elements are not closed, so now the error is about the form of the XML.
    EXPECT_EQ(LocalizationText::GetText("@Hello"), "@Hello[en] No Text defined");
    ASSERT_EQ(log->Lines().size(), 1u);
    // Only the start is compared, because the parser's own words follow the colon.
    EXPECT_TRUE(log->Lines()[0].starts_with(
        "error: The localisation table \"LocalizationText\" is not well-formed XML: "));
}

// The package's own table: every key the interface uses, in English and German, with the
// placeholders its panels fill in.
TEST_F(LocalizationTextTest, PackageTableHasEveryInterfaceKeyInBothLanguages) {
    // Opened in binary mode so that the bytes reach the copy unchanged. The copy is needed because
    // the fixture's host reads from the test's own package folder.
    std::ifstream in(std::filesystem::path(MUSEUM_PACKAGE_DIR) / "LocalizationText.xml", std::ios::binary);
    ASSERT_TRUE(in) << "assets/LocalizationText.xml";
    WritePackageFile("LocalizationText.xml",
                     std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));

    // Each key stands with the placeholders its text must contain. Texts with one number use
    // "%NUMBER%", those with two use "%NUMBER1%" and "%NUMBER2%"; a translation that misspells one
    // would leave its number out.
    const std::vector<std::pair<std::string, std::vector<std::string>>> keys = {
        {"@StartTour", {}},
        {"@Exhibit", {}},
        {"@ThereIsArtifactNearYou", {"%NUMBER%"}},
        {"@ThereAreArtifactsNearYou", {"%NUMBER%"}},
        {"@YouHave1MoreItemToSearch", {"%NUMBER%"}},
        {"@YouHaveXMoreItemsToSearch", {"%NUMBER%"}},
        {"@YouHave1MoreAttemp", {"%NUMBER%"}},
        {"@YouHaveXMoreAttemps", {"%NUMBER%"}},
        {"@Question", {}},
        {"@ItemFound", {}},
        {"@Searching", {}},
        {"@StartSearch", {}},
        {"@SearchFailed", {}},
        {"@Shooting", {}},
        {"@YouHaveXOutOfYAndGot", {"%NUMBER1%", "%NUMBER2%"}},
        {"@YouHaveXOutOfYAndGotLogout", {"%NUMBER1%", "%NUMBER2%"}},
        {"@YouHaveFoundXOutOfYItems", {"%NUMBER1%", "%NUMBER2%"}},
        {"@YouHaveFoundXOutOfYItemsLogout", {"%NUMBER1%", "%NUMBER2%"}},
        {"@YouHaveCompletedTheTourAndGot", {}},
        {"@YouHaveCompletedTheTourAndGotLogout", {}},
        {"@YouHaveCompletedTheGameAndGot", {}},
        {"@YouHaveCompletedTheGameAndGotLogout", {}},
        {"@Loading", {}},
        {"@LeaveHall", {}},
        {"@Yes", {}},
        {"@No", {}},
        {"@Close", {}},
        {"@Comments", {}},
        {"@Library", {}},
        {"@Exhibits", {}},
        {"@Tours", {}},
        {"@MeetYourGuide", {}},
        {"@Tour", {}},
        {"@Previous", {}},
        {"@Next", {}},
        {"@Pause", {}},
        {"@GuideVideoText", {}},
        {"@Pictures", {}},
        {"@Video", {}},
        {"@Book", {}},
        {"@Article", {}},
        {"@Athlete", {}},
        {"@Venues", {}},
        {"@Back", {}},
        {"@VenuePage", {}},
        {"@TrackStadium", {}},
        {"@TrackRange", {}},
        {"@TrackPenaltyLoop", {}},
        {"@Country", {}},
        {"@Menu", {}},
        {"@TutorialMovement", {}},
        {"@TutorialRotation", {}},
        {"@TutorialMouselook", {}},
        {"@TutorialMobile", {}},
        {"@Of", {}},
    };
    for (const std::string language : {"en", "de"}) {
        SCOPED_TRACE(language);
        LocalizationText::SetLanguage(language);
        // If a single entry of the table lacked German, SetLanguage would fall back to English and
        // this round would test the wrong language. The check thus covers all entries of the
        // table, not only the listed keys.
        ASSERT_EQ(LocalizationText::GetLanguage(), language);
        for (const auto& [key, placeholders] : keys) {
            const std::string text = LocalizationText::GetText(key);
            // Matches the three answers a failed lookup can give: no entry, an entry without text,
            // and a key found more than once.
            EXPECT_FALSE(text.ends_with("No Text defined") || text.starts_with("No Text for") ||
                         text.ends_with("allowed only once!"))
                << key << ": " << text;
            for (const auto& placeholder : placeholders)
                EXPECT_NE(text.find(placeholder), std::string::npos) << key << " lacks " << placeholder;
        }
        // The labels of the scenes have their keys beside these.
        EXPECT_GE(LocalizationText::Content().size(), keys.size());
    }
    EXPECT_TRUE(log->Lines().empty());
}

}  // namespace
