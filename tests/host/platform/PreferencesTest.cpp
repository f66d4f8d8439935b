// Log lines, packaged resources and stored preferences.
#include <gtest/gtest.h>

#include <fstream>

#include "host/Log.h"
#include "host/Preferences.h"
#include "host/Resources.h"
#include "tests/support/HostFixture.h"

namespace {

class StorageTest : public testsupport::HostTest {};

TEST_F(StorageTest, LogLinesCarryTheirLevel) {
    host::log::Info("Data loading started..");
    host::log::Warning("w");
    host::log::Error("e");
    EXPECT_EQ(log->Lines(),
              (std::vector<std::string>{"info: Data loading started..", "warning: w", "error: e"}));
}

TEST(LogToStandardError, WritesLevelAndText) {
    testing::internal::CaptureStderr();
    host::log::Warning("Can't reach api server. Loading offline data..");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "warning: Can't reach api server. Loading offline data..\n");
}

TEST_F(StorageTest, ResourcesAreReadByNameFromThePackage) {
    WritePackageFile("db_local.json", "{}");
    WritePackageFile("LocalizationText.xml", "<x/>");
    EXPECT_EQ(host::Resources::LoadText("db_local"), "{}");
    EXPECT_EQ(host::Resources::LoadText("LocalizationText"), "<x/>");
    EXPECT_FALSE(host::Resources::LoadText("missing"));
    for (const char* bad : {"../db_local", "/etc/passwd", "a/b", "", ".."})
        EXPECT_FALSE(host::Resources::LoadText(bad)) << bad;
}

TEST_F(StorageTest, PreferencesSurviveARestart) {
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

TEST_F(StorageTest, BrokenPreferencesFileStartsAfresh) {
    std::ofstream(settingsDir / "preferences.json") << "{not json";
    host::Preferences::Forget();
    EXPECT_EQ(host::Preferences::GetString("LANGUAGE", "en"), "en");
    EXPECT_TRUE(log->Contains("warning: Stored preferences could not be read; starting afresh"));
}

}  // namespace
