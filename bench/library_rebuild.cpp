// The library's rebuild over a catalogue of 1000 browsable items (with exhibits beside them), each
// run under the next of the four orders with and without a name filter, rows taken from the pool
// and filled; beside it the same filter and sort, with the same collation and lower-casing, on a
// plain vector of the records.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/GeneratedCatalogue.h"
#include "bench/LibraryPanel.h"
#include "bench/RatioReporter.h"
#include "content/DataManager.h"
#include "ui/common/Sorting.h"

namespace {

constexpr int BROWSABLE = 1000;
const char* const TYPES[] = {"Image", "Video", "Album", "Audio", "Book", "File", "Profile", "Article"};
const ItemType KINDS[] = {ItemType::Image, ItemType::Video, ItemType::Album,   ItemType::Audio,
                          ItemType::Book,  ItemType::File,  ItemType::Profile, ItemType::Article};

struct Run {
    Sorting order;
    std::string nameFilter;
};
const Run RUNS[] = {{Sorting::NameAZ, ""},        {Sorting::NameZA, ""},       {Sorting::NewFirst, ""},
                    {Sorting::OldFirst, ""},      {Sorting::NameAZ, "RANGE"},  {Sorting::NameZA, "RANGE"},
                    {Sorting::NewFirst, "RANGE"}, {Sorting::OldFirst, "RANGE"}};

RAWDBDataContainer Catalogue() {
    RAWDBDataContainer c;
    for (int i = 0; i < BROWSABLE; ++i) {
        // Capitals and accents in some names, so the collation has work to do.
        std::string name = bench::Words(i, 3);
        if (i % 3 == 0) name[0] = static_cast<char>(name[0] - 'a' + 'A');
        if (i % 7 == 0) name = "Été " + name;
        char date[16];
        std::snprintf(date, sizeof date, "%04d%02d%02d", 2010 + i % 15, 1 + i % 12, 1 + i % 28);
        c.elements->push_back(
            std::make_shared<DBBaseItem>(i, name, TYPES[i % 8], KINDS[i % 8], "", date, (i * 37) % 500));
    }
    for (int i = 0; i < 200; ++i)
        c.elements->push_back(std::make_shared<DBBaseItem>(BROWSABLE + i, bench::Words(i, 2), "Exhibit",
                                                           ItemType::Exhibit, "", "20200101", i));
    for (int t = 0; t < 5; ++t) {
        auto theme = std::make_shared<DBTheme>(DBTheme{"Theme " + std::to_string(t), {}});
        for (int i = t; i < BROWSABLE + 200; i += 2) theme->elementIds.push_back(i);
        c.themes->push_back(theme);
    }
    return c;
}

// The library over that catalogue, shown.
struct Library : bench::LibraryPanel {
    Library() : LibraryPanel(Catalogue()) { Show(); }
};

void LibraryRebuild(benchmark::State& state) {
    Library lib;
    size_t run = 0;
    for (auto _ : state) {
        const Run& r = RUNS[run++ % std::size(RUNS)];
        lib.library->searchNameFilter = r.nameFilter;
        lib.library->SetSearchSort(r.order);
    }
    benchmark::DoNotOptimize(lib.library->parentRoot->ChildCount());
}

// The baseline: the same filters, orders and most-viewed step on a plain vector of the records.
void PlainFilterAndSort(benchmark::State& state) {
    Library lib;
    std::vector<DBBaseItem> records;
    for (const auto& item : *DataManager::instance->GetBaseItems()) records.push_back(*item);
    const auto themes = *DataManager::instance->GetThemes();
    const std::vector<std::string> types(std::begin(TYPES), std::end(TYPES));
    size_t run = 0;
    for (auto _ : state) {
        const Run& r = RUNS[run++ % std::size(RUNS)];
        const std::string locale = ui::ListLocale();
        std::unordered_set<int> ids;
        for (const auto& theme : themes) ids.insert(theme->elementIds.begin(), theme->elementIds.end());
        const ui::NameFilter filter(r.nameFilter, locale);
        std::vector<DBBaseItem> entries;
        for (const DBBaseItem& record : records)
            if (ids.contains(record.id) &&
                std::find(types.begin(), types.end(), record.itemType) != types.end() &&
                filter.Passes(record.name))
                entries.push_back(record);
        const int n = static_cast<int>(entries.size());
        ui::SortList(entries, r.order, n - 1, n, locale);
        ui::MostViewedFirst(entries, 4);
        ui::SortList(entries, r.order, std::min(n - 1, 3), std::min(n, 4), locale);
        benchmark::DoNotOptimize(entries.data());
    }
}

BENCHMARK(LibraryRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainFilterAndSort)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"LibraryRebuild", "PlainFilterAndSort"}});
}
