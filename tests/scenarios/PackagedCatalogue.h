#pragma once
// The packaged catalogue served as the content API's lists, for scenarios on the web data source.
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/LoopbackApi.h"

namespace scenarios {

// The API's kind numbers for the catalogue's kinds.
inline int ApiKind(int kind) {
    static const std::map<int, int> kinds = {{32, 1}, {16, 2}, {64, 3}, {1, 4},  {256, 5},
                                             {2, 6},  {4, 7},  {8, 8},  {128, 9}};
    auto found = kinds.find(kind);
    return found == kinds.end() ? 0 : found->second;
}

// Serves the packaged catalogue as the API's fourteen lists.
inline void ServeCatalogue(test::LoopbackApi& api) {
    // The view counts the hub sends, and anything else, are accepted.
    api.SetDefaultAnswer({.status = 200, .body = "{}"});
    std::ifstream file(std::string(MUSEUM_PACKAGE_DIR) + "/db_local.json");
    auto catalogue = nlohmann::json::parse(file);
    for (auto& element : catalogue["elements"])
        element["itemTypeId"] = ApiKind(element["itemTypeId"].get<int>());
    for (const auto& [key, list] : catalogue.items()) {
        std::string path = key == "itemsSearch" ? "items-search" : key;
        api.Answer("GET", "/api/" + path, {.body = nlohmann::json{{key, list}}.dump()});
    }
}

// A sign-in that succeeds for Ann Lee with that token, whatever the password.
inline void ServeSignIn(test::LoopbackApi& api, const std::string& token) {
    api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":")" + token + R"("})"});
    api.Answer("GET", "/api/user",
               {.status = 200, .body = R"({"user":{"email":"ann@example.org","name":"Ann Lee"}})"});
}

}  // namespace scenarios
