// The museum player picks its catalogue source from the command line: the web API on loopback,
// or the packaged catalogue when the API cannot be reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/scenarios/PlayerRun.h"
#include "tests/support/LoopbackApi.h"

namespace {

using scenarios::RunPlayer;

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

    auto run = RunPlayer({"--data-source", "web", "--server", api.BaseUrl()});
    auto counts = run.Counts();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(counts["elements"], 2u) << run.output;
    EXPECT_EQ(counts["artifacts"], 1u);
    EXPECT_EQ(counts["tours"], 0u);
    EXPECT_EQ(counts["itemsSearch"], 3u);
    EXPECT_EQ(run.output.find("warning:"), std::string::npos) << run.output;
    auto requests = api.Requests();
    ASSERT_EQ(requests.size(), 14u);  // the lists only: no probe
    EXPECT_EQ(requests.front().query, "lang=en&limit=1000");
    EXPECT_EQ(requests.back().path, "/api/items-search");
}

TEST(PlayerDataSource, AutoFallsBackToThePackagedCatalogueWithoutAServer) {
    auto run = RunPlayer({"--data-source", "auto", "--server", "http://127.0.0.1:1/"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("warning: Can't reach api server. Loading offline data.."), std::string::npos)
        << run.output;
    EXPECT_EQ(run.Counts(), PackagedCounts()) << run.output;
}

TEST(PlayerDataSource, TheUserInformationOfTheServerAddressIsNeverPrinted) {
    // Nothing listens on port 1: every list request fails and is told with its address.
    auto run = RunPlayer({"--data-source", "web", "--server", "http://ann:s3cret-pw@127.0.0.1:1/"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("warning: 0 http://127.0.0.1:1/api/elements?lang=en&limit=1000 "),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("s3cret"), std::string::npos) << run.output;

    auto refused = RunPlayer({"--server", "ftp://ann:s3cret-pw@example.org/"});
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    EXPECT_NE(refused.output.find("got: ftp://example.org/"), std::string::npos) << refused.output;
    EXPECT_EQ(refused.output.find("s3cret"), std::string::npos) << refused.output;
}

}  // namespace
