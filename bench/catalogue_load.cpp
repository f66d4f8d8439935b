// Offline catalogue load of a full-size envelope (1000 records in every list), beside a plain
// parse of the same bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/GeneratedCatalogue.h"
#include "content/FileDataLoader.h"
#include "host/core/Host.h"
#include "host/core/Log.h"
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

void OfflineLoad(benchmark::State& state) {
    auto& f = Data();
    host::HostSettings settings;
    settings.packageDir = f.dir;
    host::Host host(settings);
    auto* runner = host.CreateObject("runner")->AddComponent<Runner>();
    for (auto _ : state) {
        FileDataLoader loader;
        runner->StartTask(loader.LoadAllData({}, {}));
        benchmark::DoNotOptimize(loader.GetElementsData()->size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
    state.counters["MB"] = static_cast<double>(f.text.size()) / 1e6;
}

void PlainParse(benchmark::State& state) {
    auto& f = Data();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(f.text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}

BENCHMARK(OfflineLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
