// Offline catalogue load of a full-size envelope (1000 records in every list) in its frame step:
// the file read, the parse and the records. Beside it a plain DOM parse of the same bytes in
// memory (with a new parser, as a one-time load has it, and with a warm one), and a tree parser's
// parse and free of them.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/GeneratedCatalogue.h"
#include "bench/RatioReporter.h"
#include "content/FileDataLoader.h"
#include "host/core/Host.h"
#include "host/formats/Json.h"

namespace {

struct Fixture {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "museum-bench-catalogue";
    std::string text;
    Fixture() {
        std::filesystem::create_directories(dir);
        text = host::json::Write(bench::Generate(1000));
        std::ofstream(dir / "db_local.json", std::ios::binary) << text;
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
};

Fixture& Data() {
    static Fixture f;
    return f;
}

class Runner : public host::Behaviour {};

// The whole load as the store starts it: the file read, the parse and the records, in one frame.
void OfflineLoad(benchmark::State& state) {
    auto& f = Data();
    host::HostSettings settings;
    settings.packageDir = f.dir;
    host::Host host(settings);
    auto* runner = host.CreateObject("runner")->AddComponent<Runner>();
    for (auto _ : state) {
        auto loader = std::make_unique<FileDataLoader>();
        runner->StartTask(loader->LoadAllData({}, {}));
        // The records stay for the visit; freeing them is no part of the load's frame.
        state.PauseTiming();
        bool filled = loader->GetElementsData()->size() == 1000;
        loader.reset();
        state.ResumeTiming();
        if (!filled) {
            state.SkipWithError("the load did not fill the lists");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
    state.counters["MB"] = static_cast<double>(f.text.size()) / 1e6;
}

// The DOM parse of the bytes in memory; `keepParser` parses every time with one parser, whose
// buffers are then warm, where a one-time load starts with a new one.
void Plain(benchmark::State& state, bool keepParser) {
    auto& f = Data();
    simdjson::padded_string bytes(f.text);
    auto parser = std::make_unique<simdjson::dom::parser>();
    for (auto _ : state) {
        if (!keepParser) parser = std::make_unique<simdjson::dom::parser>();
        simdjson::dom::element root;
        if (parser->parse(bytes).get(root) != simdjson::SUCCESS) {
            state.SkipWithError("the plain parse failed");
            break;
        }
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}

void PlainParse(benchmark::State& state) {
    Plain(state, false);
}
void PlainParseWarmParser(benchmark::State& state) {
    Plain(state, true);
}

void TreeParseAndFree(benchmark::State& state) {
    auto& f = Data();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(f.text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}

BENCHMARK(OfflineLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainParse)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainParseWarmParser)->Unit(benchmark::kMillisecond);
BENCHMARK(TreeParseAndFree)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"OfflineLoad", "PlainParse"},
                                 {"OfflineLoad", "PlainParseWarmParser"},
                                 {"TreeParseAndFree", "PlainParse"}});
}
