// museum: the headless player. Boots the app package in the host, steps frames on the wall
// clock and prints what a visitor would see.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "content/Constants.h"
#include "content/DataManager.h"
#include "content/ProfileController.h"
#include "host/Host.h"
#include "host/Log.h"
#include "host/SceneManager.h"
#include "host/ShareSheet.h"
#include "host/Slider.h"
#include "host/SocialLogin.h"
#include "host/TreePrinter.h"

namespace {

struct Options {
    std::filesystem::path package = MUSEUM_PACKAGE_DIR;
    std::string dataSource = "file";
    std::string server;
    std::string signInEmail;
    std::string socialLogin = "cancel";
    bool printTree = false;
};

// Secrets come from the environment, never from the command line, where any process can read them.
constexpr const char* PASSWORD_VARIABLE = "MUSEUM_PASSWORD";
constexpr const char* SOCIAL_TOKEN_VARIABLE = "MUSEUM_SOCIAL_TOKEN";

// The package scene --print-tree loads until the first scene is scene data.
constexpr const char* TREE_SCENE = "TestLobby";

std::filesystem::path SettingsFolder() {
    if (const char* dir = std::getenv("MUSEUM_SETTINGS_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "museum";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config/museum";
    return ".museum";
}

DataManager::DataSource ParseSource(const std::string& word) {
    if (word == "web") return DataManager::DataSource::WebDataLoader;
    if (word == "auto") return DataManager::DataSource::Auto;
    return DataManager::DataSource::FileDataLoader;
}

// What the first scene sets up: the content store with its loading panel and bar, and the
// account controller.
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
    host.CreateObject("ProfileController")->AddComponent<ProfileController>();
    return store;
}

// A failure message may span lines (the server's message, then one error per field).
std::string OneLine(const std::string& message) {
    std::string line, piece;
    auto flush = [&] {
        if (piece.empty()) return;
        if (!line.empty()) line += "; ";
        line += piece;
        piece.clear();
    };
    for (char c : message) {
        if (c == '\n' || c == '\r') {
            flush();
        } else {
            piece += c;
        }
    }
    flush();
    return line;
}

void DrawProgress(float fraction) {
    const int width = 40;
    int filled = static_cast<int>(fraction * width + 0.5f);
    std::printf("\rloading [%s%s] %3d%%", std::string(filled, '#').c_str(),
                std::string(width - filled, ' ').c_str(), static_cast<int>(fraction * 100 + 0.5f));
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
    app.add_option("--sign-in", options.signInEmail,
                   "sign in with this e-mail address after loading (password from MUSEUM_PASSWORD)");
    app.add_option("--social-login", options.socialLogin,
                   "what the social login dialog answers (token from MUSEUM_SOCIAL_TOKEN)")
        ->check(CLI::IsMember({"token", "cancel", "error"}));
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
        std::cerr << "museum: --server needs an absolute http or https address, got: " << options.server
                  << "\n\n"
                  << app.help();
        return 2;
    }

    auto secret = [&](const char* option, const char* variable) -> std::optional<std::string> {
        if (const char* value = std::getenv(variable)) return value;
        std::cerr << "museum: " << option << " needs the environment variable " << variable << "\n\n"
                  << app.help();
        return std::nullopt;
    };
    std::string password;
    if (!options.signInEmail.empty()) {
        auto value = secret("--sign-in", PASSWORD_VARIABLE);
        if (!value) return 2;
        password = std::move(*value);
    }
    if (options.socialLogin == "token") {
        auto token = secret("--social-login token", SOCIAL_TOKEN_VARIABLE);
        if (!token) return 2;
        host::SocialLogin::AnswerToken(std::move(*token));
    } else if (options.socialLogin == "error") {
        host::SocialLogin::AnswerError("The login dialog failed");
    } else {
        host::SocialLogin::AnswerCancel();
    }
    host::ShareSheet::SetListener([](const host::ShareRequest& request) {
        std::printf("shared: %s (subject \"%s\", chooser \"%s\")\n", request.text.c_str(),
                    request.subject.c_str(), request.chooserTitle.c_str());
        std::fflush(stdout);
    });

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
    auto runUntil = [&](const std::function<bool()>& done, const std::function<void()>& eachFrame) {
        while (!done()) {
            auto now = Clock::now();
            host.Step(std::chrono::duration<float>(now - last).count());
            last = now;
            if (eachFrame) eachFrame();
            std::this_thread::sleep_until(now + frame);
        }
    };
    runUntil([] { return DataManager::loadFinished; },
             [&] {
                 if (terminal && bar) DrawProgress(bar->Value());
             });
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
    std::fflush(stdout);

    int result = 0;
    if (!options.signInEmail.empty()) {
        ProfileController* profile = ProfileController::instance.Get();
        if (!profile) return 1;
        bool answered = false, signedIn = false;
        std::string failure;
        profile->LogInMail(
            options.signInEmail, std::move(password),
            [&] {
                answered = true;
                signedIn = true;
            },
            [&](int64_t, const std::string& message) {
                answered = true;
                failure = message;
            });
        runUntil([&] { return answered; }, nullptr);
        if (signedIn) {
            std::printf("signed in as %s\n", profile->GetProfileName().c_str());
        } else {
            std::printf("sign-in failed: %s\n", OneLine(failure).c_str());
            result = 1;
        }
        std::fflush(stdout);
    }

    if (options.printTree) {
        auto load = host::SceneManager::LoadSceneAsync(TREE_SCENE);
        runUntil([&] { return load->IsDone(); }, nullptr);
        if (load->Failed()) {
            std::fprintf(stderr, "museum: %s\n", load->Error().c_str());
            return 1;
        }
        host.Step(std::chrono::duration<float>(frame).count());  // the scene's first frame
        std::printf("\n%s", host::TreePrinter::PrintLoaded(host).c_str());
    }
    return result;
}
