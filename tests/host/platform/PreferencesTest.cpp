// Stored preferences.
#include <gtest/gtest.h>

#include <fstream>

#include "host/platform/Preferences.h"
#include "tests/support/HostFixture.h"

namespace {

class PreferencesTest : public testsupport::HostTest {};

TEST_F(PreferencesTest, PreferencesSurviveARestart) {
    EXPECT_EQ(host::Preferences::GetString("LANGUAGE", "en"), "en");
    host::Preferences::SetString("LANGUAGE", "de");
    host::Preferences::SetInt("TutorialCompleted", 1);
    EXPECT_TRUE(host::Preferences::HasKey("LANGUAGE"));

    host.reset();
    host::Preferences::Forget();
    host::HostSettings settings;
    settings.settingsDir = settingsDir;
    host = std::make_unique<host::Host>(settings);

    EXPECT_EQ(host::Preferences::GetString("LANGUAGE"), "de");
    EXPECT_EQ(host::Preferences::GetInt("TutorialCompleted"), 1);
    EXPECT_EQ(host::Preferences::GetInt("GuideVideoViewed", 7), 7);
    host::Preferences::DeleteKey("LANGUAGE");
    EXPECT_FALSE(host::Preferences::HasKey("LANGUAGE"));
}

TEST_F(PreferencesTest, BrokenPreferencesFileStartsAfresh) {
    std::ofstream(settingsDir / "preferences.json") << "{not json";
    host::Preferences::Forget();
    EXPECT_EQ(host::Preferences::GetString("LANGUAGE", "en"), "en");
    EXPECT_TRUE(log->Contains("warning: Stored preferences could not be read; starting afresh"));
}

}  // namespace
