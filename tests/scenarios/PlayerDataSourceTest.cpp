// The museum player picks its catalogue source from the command line: the web API on loopback,
// or the packaged catalogue when the API cannot be reached.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/LoopbackApi.h"

namespace {

struct Run {
    int exitCode = -1;
    std::string output;  // standard output and the log on standard error
    std::map<std::string, size_t> counts;
};

Run RunPlayer(const std::string& arguments) {
    auto settings = std::filesystem::current_path() / "settings";
    std::string command = "MUSEUM_SETTINGS_DIR='" + settings.string() + "' timeout 60 '" MUSEUM_PLAYER "' " +
                          arguments + " < /dev/null 2>&1";
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(run.output);
    std::string name;
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        if (words >> name >> count && words.eof()) run.counts[name] = count;
    }
    return run;
}

std::map<std::string, size_t> PackagedCounts() {
    std::ifstream file(std::string(MUSEUM_PACKAGE_DIR) + "/db_local.json");
    auto catalogue = nlohmann::json::parse(file);
    std::map<std::string, size_t> counts;
    for (const auto& [key, list] : catalogue.items()) counts[key] = list.size();
    return counts;
}

TEST(PlayerDataSource, WebLoadsTheCatalogueFromTheServer) {
    test::LoopbackApi api;
    api.SetDefaultAnswer({.status = 200, .body = "{}"});
    api.Answer("GET", "/api/elements",
               {.body = R"({"elements":[{"id":1,"itemTypeId":4},{"id":2,"itemTypeId":6}]})"});
    api.Answer("GET", "/api/artifacts", {.body = R"({"artifacts":[{"id":1,"sceneId":2}]})"});
    api.Answer("GET", "/api/items-search", {.body = R"({"itemsSearch":[{"id":1},{"id":2},{"id":3}]})"});
    api.Start();

    auto run = RunPlayer("--data-source web --server " + api.BaseUrl());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.counts["elements"], 2u) << run.output;
    EXPECT_EQ(run.counts["artifacts"], 1u);
    EXPECT_EQ(run.counts["tours"], 0u);
    EXPECT_EQ(run.counts["itemsSearch"], 3u);
    EXPECT_EQ(run.output.find("warning:"), std::string::npos) << run.output;
    auto requests = api.Requests();
    ASSERT_EQ(requests.size(), 14u);  // the lists only: no probe
    EXPECT_EQ(requests.front().query, "lang=en&limit=1000");
    EXPECT_EQ(requests.back().path, "/api/items-search");
}

TEST(PlayerDataSource, AutoFallsBackToThePackagedCatalogueWithoutAServer) {
    auto run = RunPlayer("--data-source auto --server http://127.0.0.1:1/");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("warning: Can't reach api server. Loading offline data.."), std::string::npos)
        << run.output;
    EXPECT_EQ(run.counts, PackagedCounts()) << run.output;
}

}  // namespace
