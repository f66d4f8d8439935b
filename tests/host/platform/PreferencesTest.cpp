// Stored preferences.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/platform/Preferences.h"
#include "tests/support/HostFixture.h"

namespace {

class PreferencesTest : public testsupport::HostTest {
protected:
    // A new host over the same settings folder, as after a restart of the app.
    void Restart() {
        host.reset();
        host::Preferences::Forget();
        host::HostSettings settings;
        settings.settingsDir = settingsDir;
        host = std::make_unique<host::Host>(settings);
    }
};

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
    const auto other = settingsDir.parent_path() / (settingsDir.filename().string() + "-other");
    std::filesystem::create_directories(other);
    auto hostOver = [&](const std::filesystem::path& folder) {
        host.reset();
        host::HostSettings settings;
        settings.settingsDir = folder;
        host = std::make_unique<host::Host>(settings);
    };
    hostOver(other);
    EXPECT_FALSE(host::Preferences::HasKey("LANGUAGE"));
    host::Preferences::SetString("LANGUAGE", "fr");
    hostOver(first);
    EXPECT_EQ(host::Preferences::GetString("LANGUAGE"), "de");
    hostOver(other);
    EXPECT_EQ(host::Preferences::GetString("LANGUAGE"), "fr");
    std::filesystem::remove_all(other);
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndTheAppStartsWithNone) {
    const auto file = settingsDir / "preferences.json";
    const auto aside = settingsDir / "preferences.json.unreadable";
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no JSON", "{not json"},
        {"nested beyond the reader's limit", R"({"strings":{"LANGUAGE":"de","deep":)" + deep + "}}"},
        {"no object", R"(["LANGUAGE","de"])"},
        {"a NUL byte", std::string(R"({"strings":{"LANGUAGE":"de"}})") + '\0'},
        {"empty", ""},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(aside);
        std::ofstream(file, std::ios::binary) << text;
        log->Clear();
        Restart();
        EXPECT_EQ(host::Preferences::GetString("LANGUAGE", "en"), "en");
        EXPECT_EQ(log->Lines(),
                  std::vector<std::string>{"warning: Stored preferences could not be read; set "
                                           "aside as preferences.json.unreadable, starting afresh"});
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(Contents(aside), text);

        // The next change starts a new file, which reads back without a word.
        host::Preferences::SetString("LANGUAGE", "ru");
        log->Clear();
        Restart();
        EXPECT_EQ(host::Preferences::GetString("LANGUAGE"), "ru");
        EXPECT_TRUE(log->Lines().empty());
    }
}

}  // namespace
