// museum: the headless player. Boots the app package in the host, steps frames on the wall
// clock and prints what a visitor would see.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "content/Constants.h"
#include "content/DataManager.h"
#include "host/Host.h"
#include "host/Log.h"
#include "host/SceneManager.h"
#include "host/Slider.h"
#include "host/TreePrinter.h"

namespace {

struct Options {
    std::filesystem::path package = MUSEUM_PACKAGE_DIR;
    std::string dataSource = "file";
    std::string server;
    bool printTree = false;
};

// The package scene --print-tree loads until the first scene is scene data.
constexpr const char* TREE_SCENE = "TestLobby";

std::filesystem::path SettingsFolder() {
    if (const char* dir = std::getenv("MUSEUM_SETTINGS_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "museum";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".config/museum";
    return ".museum";
}

DataManager::DataSource ParseSource(const std::string& word) {
    if (word == "web") return DataManager::DataSource::WebDataLoader;
    if (word == "auto") return DataManager::DataSource::Auto;
    return DataManager::DataSource::FileDataLoader;
}

// What the first scene sets up for the content store: the store with its loading panel and bar.
DataManager* BuildFirstScene(host::Host& host, DataManager::DataSource source) {
    auto* storeObject = host.CreateObject("DataManager", nullptr, false);
    auto* panel = host.CreateObject("LoadingPanel", nullptr, false);
    auto* bar = host.CreateObject("LoadingBar", panel);
    auto* slider = bar->AddComponent<host::Slider>();
    auto* store = storeObject->AddComponent<DataManager>();
    store->dataSource = source;
    store->loadingPanel = panel;
    store->loadingSlider = slider;
    storeObject->SetActive(true);
    return store;
}

void DrawProgress(float fraction) {
    const int width = 40;
    int filled = static_cast<int>(fraction * width + 0.5f);
    std::printf("\rloading [%s%s] %3d%%", std::string(filled, '#').c_str(), std::string(width - filled, ' ').c_str(),
                static_cast<int>(fraction * 100 + 0.5f));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"museum: plays the museum app package in a headless host"};
    app.add_option("--package", options.package, "app package folder")->check(CLI::ExistingDirectory);
    app.add_option("--data-source", options.dataSource, "where the catalogue comes from")
        ->check(CLI::IsMember({"file", "web", "auto"}));
    app.add_option("--server", options.server, "server base URL (http or https)");
    app.add_flag("--print-tree", options.printTree, "load a scene of the package and print its object tree");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "museum: " << e.what() << "\n\n" << app.help();
        return 2;
    }
    if (!options.server.empty() && !Constants::ConfigureAppUrl(options.server)) {
        std::cerr << "museum: --server needs an absolute http or https address, got: " << options.server << "\n\n"
                  << app.help();
        return 2;
    }

    host::HostSettings settings;
    settings.packageDir = options.package;
    settings.settingsDir = SettingsFolder();
    host::Host host(settings);

    DataManager* store = BuildFirstScene(host, ParseSource(options.dataSource));
    host::Ref<host::Slider> bar = store->loadingSlider;
    const bool terminal = isatty(STDOUT_FILENO);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const auto frame = std::chrono::microseconds(16667);
    while (!DataManager::loadFinished) {
        auto now = Clock::now();
        host.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        if (terminal && bar) DrawProgress(bar->Value());
        std::this_thread::sleep_until(now + frame);
    }
    if (terminal) {
        DrawProgress(1);
        std::printf("\n");
    }

    IDataLoader* loader = DataManager::instance ? DataManager::instance->Loader() : nullptr;
    if (!loader) return 1;
    auto line = [](const char* name, size_t count) { std::printf("%-12s %zu\n", name, count); };
    line("elements", loader->GetElementsData()->size());
    line("artifacts", loader->GetExhibitData()->size());
    line("tours", loader->GetTourData()->size());
    line("tags", loader->GetTags()->size());
    line("themes", loader->GetThemes()->size());
    line("photos", loader->GetImages()->size());
    line("videos", loader->GetVideos()->size());
    line("albums", loader->GetAlbums()->size());
    line("audio", loader->GetAudio()->size());
    line("books", loader->GetBooks()->size());
    line("files", loader->GetFiles()->size());
    line("profiles", loader->GetProfiles()->size());
    line("quizzes", loader->GetQuizes()->size());
    line("itemsSearch", loader->GetItemSearches()->size());
    if (!options.printTree) return 0;

    auto load = host::SceneManager::LoadSceneAsync(TREE_SCENE);
    last = Clock::now();
    while (!load->IsDone()) {
        auto now = Clock::now();
        host.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        std::this_thread::sleep_until(now + frame);
    }
    if (load->Failed()) {
        std::fprintf(stderr, "museum: %s\n", load->Error().c_str());
        return 1;
    }
    host.Step(std::chrono::duration<float>(frame).count());  // the scene's first frame
    std::printf("\n%s", host::TreePrinter::PrintLoaded(host).c_str());
    return 0;
}
