// The store's lookups on a full-size catalogue: by id (found and not found) beside a plain hash-map
// find, and the by-hall lists at two catalogue sizes, so their growth shows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>

#include "bench/GeneratedCatalogue.h"
#include "bench/RatioReporter.h"
#include "content/DataManager.h"
#include "host/core/Host.h"
#include "host/formats/Json.h"

namespace {

// A host whose store has loaded a generated catalogue of `perList` records a list.
struct LoadedStore {
    std::filesystem::path dir;
    std::unique_ptr<host::Host> host;
    DataManager* store = nullptr;

    explicit LoadedStore(int perList)
        : dir(std::filesystem::temp_directory_path() / ("museum-bench-store-" + std::to_string(perList))) {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "db_local.json", std::ios::binary) << host::json::Write(bench::Generate(perList));
        DataManager::ResetClassState();
        host::HostSettings settings;
        settings.packageDir = dir;
        settings.settingsDir = dir / "settings";
        host = std::make_unique<host::Host>(settings);
        store = host->CreateObject("store")->AddComponent<DataManager>();
        host->Step(1.0f / 60);
    }
    ~LoadedStore() {
        host.reset();
        DataManager::ResetClassState();
        std::filesystem::remove_all(dir);
    }
};

void ExhibitById(benchmark::State& state) {
    LoadedStore loaded(1000);
    int id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(loaded.store->GetExhibitById(id));
        id = (id + 337) % 1000;
    }
}

void ExhibitByIdNotFound(benchmark::State& state) {
    LoadedStore loaded(1000);
    for (auto _ : state) benchmark::DoNotOptimize(loaded.store->GetExhibitById(-5));
}

// The baseline: a hash map from id to record, found and handed out as the store hands it out.
void HashMapFind(benchmark::State& state) {
    LoadedStore loaded(1000);
    std::unordered_map<int, std::shared_ptr<DBExhibit>> byId;
    for (const auto& record : loaded.store->GetExhibits(-1)) byId.emplace(record->id, record);
    int id = 0;
    for (auto _ : state) {
        auto found = byId.find(id);
        benchmark::DoNotOptimize(found == byId.end() ? nullptr : found->second);
        id = (id + 337) % 1000;
    }
}

void ExhibitsInHall(benchmark::State& state) {
    LoadedStore loaded(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(loaded.store->GetExhibits(3));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(ExhibitById);
BENCHMARK(ExhibitByIdNotFound);
BENCHMARK(HashMapFind);
BENCHMARK(ExhibitsInHall)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"ExhibitById", "HashMapFind"}, {"ExhibitByIdNotFound", "HashMapFind"}});
}
