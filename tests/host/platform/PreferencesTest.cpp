// Stored preferences.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/platform/Preferences.h"
#include "tests/support/HostFixture.h"

namespace {

// Writes preferences, replaces the host and reads them back, so that the values have to return
// from the settings folder. The tests of damaged files write preferences.json by hand and restart,
// then check the values, the log, the copy set aside and the file that takes its place. They end
// with a change and a second restart, which must log nothing. Restart calls Forget between the two
// hosts; the test with two folders leaves that out and relies on the change of host alone.
class PreferencesTest : public testsupport::HostTest {
protected:
    // A new host over the same settings folder, as after a restart of the app.
    void Restart() {
        // The old host goes first and Forget runs while there is none. Building the new host
        // before the reset would put two hosts over one folder for a moment.
        host.reset();
        host::Preferences::Forget();
        host::HostSettings settings;
        settings.settingsDir = settingsDir;
        host = std::make_unique<host::Host>(settings);
    }
};

// Reads in binary so that line ends and NUL bytes compare exactly. A file that cannot be opened
// gives the same empty text as an empty one.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(PreferencesTest, PreferencesSurviveARestart) {
    EXPECT_EQ(host::Preferences::GetString("LANGUAGE", "en"), "en");
    host::Preferences::SetString("LANGUAGE", "de");
    host::Preferences::SetInt("TutorialCompleted", 1);
    EXPECT_TRUE(host::Preferences::HasKey("LANGUAGE"));

    Restart();
    EXPECT_EQ(host::Preferences::GetString("LANGUAGE"), "de");
    EXPECT_EQ(host::Preferences::GetInt("TutorialCompleted"), 1);
    // This key was not stored, so the default passed in comes back.
    EXPECT_EQ(host::Preferences::GetInt("GuideVideoViewed", 7), 7);
    host::Preferences::DeleteKey("LANGUAGE");
    host::Preferences::DeleteKey("TutorialCompleted");
    EXPECT_FALSE(host::Preferences::HasKey("LANGUAGE"));

    // A deletion is stored as well: the keys do not come back.
    Restart();
    EXPECT_FALSE(host::Preferences::HasKey("LANGUAGE"));
    EXPECT_FALSE(host::Preferences::HasKey("TutorialCompleted"));
}

TEST_F(PreferencesTest, AHostOverAnotherSettingsFolderReadsThatFoldersPreferences) {
    host::Preferences::SetString("LANGUAGE", "de");
    const auto first = settingsDir;
    // The second folder lies beside the first, not inside it, and the test creates and removes it
    // itself.
    const auto other = settingsDir.parent_path() / (settingsDir.filename().string() + "-other");
    std::filesystem::create_directories(other);
    auto hostOver = [&](const std::filesystem::path& folder) {
        host.reset();
        host::HostSettings settings;
        settings.settingsDir = folder;
        host = std::make_unique<host::Host>(settings);
    };
    hostOver(other);
    // A value still held in memory from the first folder would show up here as "de".
    EXPECT_FALSE(host::Preferences::HasKey("LANGUAGE"));
    host::Preferences::SetString("LANGUAGE", "fr");
    hostOver(first);
    // Going back shows that "fr" was written to the other folder and did not replace "de" in this
    // one.
    EXPECT_EQ(host::Preferences::GetString("LANGUAGE"), "de");
    hostOver(other);
    EXPECT_EQ(host::Preferences::GetString("LANGUAGE"), "fr");
    std::filesystem::remove_all(other);
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndTheAppStartsWithNone) {
    const auto file = settingsDir / "preferences.json";
    const auto aside = settingsDir / "preferences.json.unreadable";
    // The brackets are balanced, so the text is well-formed JSON and its depth alone makes it
    // unreadable.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // A marker rather than file content: the loop compares the text with it and makes a folder
    // instead of writing a file.
    const std::string FOLDER = "(a folder under the file's name)";
    // In the NUL row the object is complete before the extra byte, so what follows the object
    // counts too. An empty file is treated as damaged, not as one without preferences.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no JSON", "{not json"},
        {"nested beyond the reader's limit", R"({"strings":{"LANGUAGE":"de","deep":)" + deep + "}}"},
        {"no object", R"(["LANGUAGE","de"])"},
        {"a NUL byte", std::string(R"({"strings":{"LANGUAGE":"de"}})") + '\0'},
        {"empty", ""},
        {"a folder", FOLDER},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(aside);
        // The row before left a regular file under this name, and create_directories could not
        // make a folder in its place.
        std::filesystem::remove_all(file);
        if (text == FOLDER)
            std::filesystem::create_directories(file / "inside");
        else
            std::ofstream(file, std::ios::binary) << text;
        log->Clear();
        Restart();
        // Several rows contain "de" in readable form. The default still wins, because nothing is
        // salvaged from a file that fails as a whole.
        EXPECT_EQ(host::Preferences::GetString("LANGUAGE", "en"), "en");
        EXPECT_EQ(log->Lines(),
                  std::vector<std::string>{"warning: Stored preferences could not be read; set "
                                           "aside as preferences.json.unreadable, starting afresh"});
        EXPECT_FALSE(std::filesystem::exists(file));
        // The folder is moved with its content, which the inner folder shows.
        if (text == FOLDER)
            EXPECT_TRUE(std::filesystem::is_directory(aside / "inside"));
        else
            EXPECT_EQ(Contents(aside), text);

        // The next change starts a new file, which reads back without a word.
        host::Preferences::SetString("LANGUAGE", "ru");
        log->Clear();
        Restart();
        EXPECT_EQ(host::Preferences::GetString("LANGUAGE"), "ru");
        EXPECT_TRUE(log->Lines().empty());
    }
}

TEST_F(PreferencesTest, WhatCannotBeReadIsSetAsideAndTheRestKept) {
    const auto file = settingsDir / "preferences.json";
    const auto aside = settingsDir / "preferences.json.unreadable";
    struct Case {
        const char* what;
        std::string text;
        std::string language;             // "-" when not stored
        std::map<std::string, int> ints;  // the numbers read, INT_MIN + 1 for none
    };
    // The lowest int itself is a stored value in one row, so it could not stand for a missing
    // number; the next one up is free.
    constexpr int NONE = std::numeric_limits<int>::min() + 1;
    // Both ends of the 32-bit range are kept, while numbers past them are dropped, not clamped.
    // Fractions and quoted numbers are dropped as well, but their valid neighbours stay.
    const std::vector<Case> cases = {
        {"texts that are not an object", R"({"strings":"en","ints":{"points":3}})", "-", {{"points", 3}}},
        {"numbers beyond 32 bits",
         R"({"strings":{"LANGUAGE":"de"},"ints":{"points":99999999999,"negative":-99999999999,)"
         R"("huge":18446744073709551615,"low":-2147483648,"high":2147483647}})",
         "de",
         {{"points", NONE}, {"negative", NONE}, {"huge", NONE}, {"low", -2147483648}, {"high", 2147483647}}},
        {"a fraction and a text among the numbers",
         R"({"ints":{"points":1.5,"level":"3","TutorialCompleted":1}})",
         "-",
         {{"points", NONE}, {"level", NONE}, {"TutorialCompleted", 1}}},
        {"a number among the texts", R"({"strings":{"LANGUAGE":"de","name":7}})", "de", {{"name", NONE}}},
        {"a section of another kind", R"({"strings":{"LANGUAGE":"de"},"floats":{"volume":0.5}})", "de", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(aside);
        std::ofstream(file, std::ios::binary) << c.text;
        log->Clear();
        Restart();
        EXPECT_EQ(host::Preferences::HasKey("LANGUAGE") ? host::Preferences::GetString("LANGUAGE") : "-",
                  c.language);
        // NONE is also the default passed in, so a row that expects NONE says that the key has no
        // number.
        for (const auto& [key, value] : c.ints) EXPECT_EQ(host::Preferences::GetInt(key, NONE), value) << key;
        // One warning covers the whole file, even in the row with three numbers out of range.
        EXPECT_EQ(log->Lines(),
                  std::vector<std::string>{"warning: Stored preferences hold entries that cannot "
                                           "be read; set aside as preferences.json.unreadable, "
                                           "keeping the rest"});
        EXPECT_EQ(Contents(aside), c.text);
        // 99999999999 cut down to 32 bits is 99999999999 - 23 * 4294967296 = 1215752191. Finding
        // it in the file would mean that the number had been wrapped and saved instead of dropped.
        EXPECT_EQ(Contents(file).find("1215752191"), std::string::npos) << Contents(file);

        // The file now holds what was read: a change and a restart find it all, without a word.
        host::Preferences::SetString("added", "yes");
        log->Clear();
        Restart();
        EXPECT_EQ(host::Preferences::GetString("added"), "yes");
        for (const auto& [key, value] : c.ints) EXPECT_EQ(host::Preferences::GetInt(key, NONE), value) << key;
        // Silence here shows that the rewritten file no longer holds the entries that caused the
        // warning.
        EXPECT_TRUE(log->Lines().empty());
        // The later save and restart must leave the copy set aside as it was, since it alone still
        // has the dropped entries.
        EXPECT_EQ(Contents(aside), c.text);
    }
}

TEST_F(PreferencesTest, ATextThatIsNotUtf8IsStoredWithReplacementCharacters) {
    host::Preferences::SetString("name", "Ann \xff");
    Restart();
    // The byte FF cannot occur in UTF-8. It comes back as one U+FFFD, encoded as EF BF BD, and the
    // text before it is unchanged.
    EXPECT_EQ(host::Preferences::GetString("name"), "Ann \xef\xbf\xbd");
}

}  // namespace
