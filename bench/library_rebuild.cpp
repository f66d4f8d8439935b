// The library's rebuild over a catalogue of 1000 browsable items (with exhibits beside them), each
// run under the next of the four orders with and without a name filter, rows taken from the pool
// and filled; beside it the same filter and sort, with the same collation and lower-casing, on a
// plain vector of the records.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/GeneratedCatalogue.h"
#include "bench/RatioReporter.h"
#include "content/DataManager.h"
#include "content/ObjectPooler.h"
#include "host/core/Host.h"
#include "host/formats/Json.h"
#include "host/platform/Preferences.h"
#include "host/ui/TextWidget.h"
#include "host/ui/Toggle.h"
#include "ui/common/Sorting.h"
#include "ui/common/UIBasicElementItem.h"
#include "ui/library/UILibrary.h"
#include "ui/library/UIThemeToggle.h"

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

// A host with the store loaded, a pool, and a shown library with its toggles and row template.
struct Library {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "museum-bench-library";
    std::unique_ptr<host::Host> host;
    UILibrary* library = nullptr;

    Library() {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "db_local.json", std::ios::binary) << host::json::Write(Catalogue());
        DataManager::ResetClassState();
        host::HostSettings settings;
        settings.packageDir = dir;
        settings.settingsDir = dir / "settings";
        host = std::make_unique<host::Host>(settings);
        host::Preferences::SetString("LANGUAGE", "en");
        host->CreateObject("Pool")->AddComponent<ObjectPooler>();
        host->CreateObject("store")->AddComponent<DataManager>();
        host->Step(1.0f / 60);

        host::Object* panel = host->CreateObject("Library", nullptr, false);
        library = panel->AddComponent<UILibrary>();
        library->parentRoot = host->CreateObject("Content", panel);
        host->CreateObject("Heading", library->parentRoot.Get());
        host->CreateObject("Divider", library->parentRoot.Get());
        host::Object* row = host->CreateObject("Row", nullptr, false);
        auto* item = row->AddComponent<UIBasicElementItem>();
        item->itemName = host->CreateObject("Name", row)->AddComponent<host::TextWidget>();
        item->typeText = host->CreateObject("Type", row)->AddComponent<host::TextWidget>();
        item->dateText = host->CreateObject("Date", row)->AddComponent<host::TextWidget>();
        library->itemPrefab = row;
        library->typesRoot = host->CreateObject("Types", panel);
        library->typesPrefab = ToggleTemplate<UITypeItemFilter>("ApplyItemFilter");
        library->themeParentRoot = host->CreateObject("Themes", panel);
        library->themePrefab = ToggleTemplate<UIThemeToggle>("SetThemeFilter");
        library->toggleGroupSwitcher = panel->AddComponent<UIToggleGroupSwitcher>();
        library->themeGroupToggle = panel->AddComponent<UIToggleGroupSwitcher>();
        panel->SetActive(true);
        host->Step(1.0f / 60);
    }
    template <class T>
    host::Object* ToggleTemplate(const char* operation) {
        host::Object* object = host->CreateObject("Toggle", nullptr, false);
        auto* toggle = object->AddComponent<host::Toggle>();
        auto* behaviour = object->AddComponent<T>();
        toggle->SetIsOnWithoutNotify(true);
        toggle->onValueChanged.sceneListeners.push_back({nullptr, behaviour, operation, std::nullopt});
        return object;
    }
    ~Library() {
        host.reset();
        DataManager::ResetClassState();
        ObjectPooler::ResetClassState();
        std::filesystem::remove_all(dir);
    }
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
