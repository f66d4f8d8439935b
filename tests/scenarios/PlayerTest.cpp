// The player program as a visitor starts it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct PlayerRun {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

PlayerRun Player(const std::string& arguments) {
    PlayerRun run;
    std::string command = std::string(MUSEUM_PLAYER) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(Player, LoadsThePackagedCatalogueAndPrintsTheCounts) {
    PlayerRun run = Player("--package " MUSEUM_PACKAGE_DIR);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* list : {"elements", "artifacts", "tours", "tags", "themes", "photos", "videos", "albums",
                             "audio", "books", "files", "profiles", "quizzes", "itemsSearch"})
        EXPECT_NE(run.output.find(std::string("\n") + list + " "), std::string::npos) << list;
    EXPECT_NE(run.output.find("info: Data loading finished"), std::string::npos);
}

TEST(Player, BrokenCatalogueIsReportedAndTheLoadStillFinishes) {
    std::filesystem::create_directories("package");
    std::ofstream("package/db_local.json") << "{\"tours\": [";
    PlayerRun run = Player("--package package");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("error: Error reading the DB file"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("elements     0"), std::string::npos) << run.output;
}

TEST(Player, BadOptionsGetUsageAndExitTwo) {
    for (const char* bad :
         {"--bogus", "--data-source ftp", "--server file:///etc/passwd", "--package /no/such/dir"}) {
        PlayerRun run = Player(bad);
        EXPECT_EQ(run.exitCode, 2) << bad << "\n" << run.output;
        EXPECT_NE(run.output.find("Usage:"), std::string::npos) << bad;
    }
}

}  // namespace
