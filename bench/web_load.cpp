// The catalogue over the web: the web loader's fourteen-list load against the loopback API with
// 1000 records in every list, beside the same fourteen GETs sent one after another by a plain
// libcurl easy handle on one connection (and, in the second plain loop, each answer given to a
// plain DOM parse). Reports the longest frame of the load, and prints the ratios at the end.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <simdjson.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "bench/GeneratedCatalogue.h"
#include "bench/RatioReporter.h"
#include "content/WebDataLoader.h"
#include "host/core/Host.h"
#include "host/formats/Json.h"
#include "tests/support/LoopbackApi.h"

namespace {

constexpr int PER_LIST = 1000;

// The loopback API serving one list per path, as the server would.
struct Api {
    test::LoopbackApi api;
    std::vector<std::string> urls;  // the fourteen list requests, in load order
    size_t bytes = 0;

    Api() {
        auto tree = nlohmann::json::parse(host::json::Write(bench::Generate(PER_LIST)));
        api.SetKeepAliveMaxCount(1000);
        for (const auto& [key, list] : tree.items()) {
            std::string path = key == "itemsSearch" ? "items-search" : key;
            std::string body = "{\"" + key + "\":" + list.dump() + "}";
            bytes += body.size();
            api.Answer("GET", "/api/" + path, {.body = body});
            urls.push_back(path);
        }
        api.Start();
        for (auto& path : urls)
            path = api.BaseUrl() + "api/" + path + "?lang=en" + std::string(WebDataLoader::LIMIT);
    }
};

Api& Served() {
    static Api api;
    return api;
}

class Runner : public host::Behaviour {};

// Steps the host until the load ends: as fast as the loop goes, or paced at 60 frames a second
// the way the player steps.
void LoadThroughTheLoader(benchmark::State& state, bool paced) {
    auto& served = Served();
    host::Host host;
    auto* runner = host.CreateObject("store")->AddComponent<Runner>();
    const LoadOptions options = {served.api.BaseUrl() + "api/", "en"};
    const auto frame = std::chrono::microseconds(16667);
    long long frames = 0;
    std::chrono::steady_clock::duration longest{};
    for (auto _ : state) {
        WebDataLoader loader;
        auto started = std::chrono::steady_clock::now();
        runner->StartTask(loader.LoadAllData(options, {}));
        longest = std::max(longest, std::chrono::steady_clock::now() - started);
        auto next = std::chrono::steady_clock::now();
        while (runner->RunningTaskCount() > 0) {
            auto before = std::chrono::steady_clock::now();
            host.Step(1.0f / 60);
            longest = std::max(longest, std::chrono::steady_clock::now() - before);
            ++frames;
            if (paced) std::this_thread::sleep_until(next += frame);
        }
        if (loader.GetItemSearches()->size() != PER_LIST || loader.GetElementsData()->size() != PER_LIST) {
            state.SkipWithError("the load did not fill every list");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * served.bytes));
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["longest_frame_ms"] = std::chrono::duration<double, std::milli>(longest).count();
}

void WebLoader(benchmark::State& state) {
    LoadThroughTheLoader(state, false);
}
void WebLoaderAt60Fps(benchmark::State& state) {
    LoadThroughTheLoader(state, true);
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// The same GETs on one easy handle, which keeps its connection; `parse` also parses each answer.
void PlainCurl(benchmark::State& state, bool parse) {
    auto& served = Served();
    simdjson::dom::parser parser;
    CURL* easy = curl_easy_init();
    std::string body;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        for (const auto& url : served.urls) {
            body.clear();
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            if (curl_easy_perform(easy) != CURLE_OK) {
                state.SkipWithError("a plain GET failed");
                break;
            }
            simdjson::dom::element root;
            if (parse && parser.parse(body).get(root) != simdjson::SUCCESS) {
                state.SkipWithError("a plain parse failed");
                break;
            }
            benchmark::DoNotOptimize(root);
        }
    }
    curl_easy_cleanup(easy);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * served.bytes));
}

void PlainCurlLoop(benchmark::State& state) {
    PlainCurl(state, false);
}
void PlainCurlLoopAndParse(benchmark::State& state) {
    PlainCurl(state, true);
}

BENCHMARK(WebLoader)->Unit(benchmark::kMillisecond);
BENCHMARK(WebLoaderAt60Fps)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PlainCurlLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainCurlLoopAndParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"WebLoader", "PlainCurlLoop"},
                                 {"WebLoader", "PlainCurlLoopAndParse"},
                                 {"WebLoaderAt60Fps", "PlainCurlLoop"}});
}
