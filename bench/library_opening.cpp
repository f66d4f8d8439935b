// The library's first opening over the full-size catalogue (1000 records in every list, so 1000
// themes): the panel is shown from inside a frame, as the hub shows it when a row or the TV screen
// asks, and the frames run until the list stands. The time reported is the longest of those
// frames; beside it one rebuild of the opened library with the same filters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/GeneratedCatalogue.h"
#include "bench/LibraryPanel.h"
#include "bench/RatioReporter.h"

namespace {

constexpr int PER_LIST = 1000;
constexpr int FRAMES = 3;

void LibraryFirstOpening(benchmark::State& state) {
    const RAWDBDataContainer catalogue = bench::Generate(PER_LIST);
    for (auto _ : state) {
        bench::LibraryPanel lib(catalogue);
        bool show = true;
        lib.host->AddInputHook([&] {
            if (show) lib.panel->SetActive(true);
            show = false;
        });
        double longest = 0;
        for (int frame = 0; frame < FRAMES; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            lib.host->Step(1.0f / 60);
            longest = std::max(
                longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.SetIterationTime(longest);
        benchmark::DoNotOptimize(lib.library->parentRoot->ChildCount());
    }
}

void OneRebuildOfTheOpenedLibrary(benchmark::State& state) {
    bench::LibraryPanel lib(bench::Generate(PER_LIST));
    lib.Show();
    for (auto _ : state) lib.library->FilterSearch();
    benchmark::DoNotOptimize(lib.library->parentRoot->ChildCount());
}

BENCHMARK(LibraryFirstOpening)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(OneRebuildOfTheOpenedLibrary)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"LibraryFirstOpening", "OneRebuildOfTheOpenedLibrary"}});
}
