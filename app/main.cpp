// museum: the headless player. Boots the app package in the host, steps frames on the wall
// clock and prints what a visitor would see.
#include <poll.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "app/VisitScript.h"
#include "content/Constants.h"
#include "content/DataManager.h"
#include "content/ProfileController.h"
#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/formats/Text.h"
#include "host/net/HttpClient.h"
#include "host/platform/Application.h"
#include "host/platform/ShareSheet.h"
#include "host/platform/SocialLogin.h"
#include "host/scene/SceneManager.h"
#include "host/scene/TreePrinter.h"
#include "host/ui/Slider.h"
#include "world/halls/LevelLoader.h"

namespace {

// These defaults stand for each option left out. main limits dataSource and socialLogin to fixed
// words while parsing, so later code compares them without a branch for unknown ones.
struct Options {
    std::filesystem::path package = MUSEUM_PACKAGE_DIR;
    std::string dataSource = "file";
    std::string server;
    std::string signInEmail;
    std::string socialLogin = "cancel";
    bool printTree = false;
    std::filesystem::path script;
    bool interactive = false;
};

// Secrets come from the environment, never from the command line, where any process can read them.
constexpr const char* PASSWORD_VARIABLE = "MUSEUM_PASSWORD";
constexpr const char* SOCIAL_TOKEN_VARIABLE = "MUSEUM_SOCIAL_TOKEN";

// The package's first scene: the content store, the scene loader and what lives across scenes.
constexpr const char* FIRST_SCENE = "Startup";

// The first variable that is set and not empty wins; an empty one counts as unset. With only
// HOME=/home/guest the result is /home/guest/.config/museum. With none of them it is a folder
// relative to the working directory.
std::filesystem::path SettingsFolder() {
    if (const char* dir = std::getenv("MUSEUM_SETTINGS_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "museum";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config/museum";
    return ".museum";
}

// The last return serves "file" and would also take an unknown word, but the option check in main
// lets no other word through.
DataManager::DataSource ParseSource(const std::string& word) {
    if (word == "web") return DataManager::DataSource::WebDataLoader;
    if (word == "auto") return DataManager::DataSource::Auto;
    return DataManager::DataSource::FileDataLoader;
}

// A failure message may span lines (the server's message, then one error per field).
std::string OneLine(const std::string& message) {
    std::string line, piece;
    // Moves the collected piece into the line. Empty pieces are dropped, so "\r\n" and blank lines
    // leave no stray separators: "Bad form\r\nname: too long\n" becomes "Bad form; name: too
    // long".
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
    // The text after the last line break has no break of its own to flush it.
    flush();
    return line;
}

// Starts with a carriage return and ends without a newline, so each call draws over the one
// before. Whoever draws last has to end the line.
void DrawProgress(float fraction) {
    // A NaN would pass through clamp and then be cast to int, which is undefined, so it is drawn
    // as zero. The clamp also keeps filled within 0 and 40, so the count of spaces cannot go
    // negative.
    fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    const int width = 40;
    // Adding 0.5 rounds to the nearest cell: 0.33 gives 13.7, hence 13 marks and 27 spaces, shown
    // as 33%.
    int filled = static_cast<int>(fraction * width + 0.5f);
    std::printf("\rloading [%s%s] %3d%%", std::string(filled, '#').c_str(),
                std::string(width - filled, ' ').c_str(), static_cast<int>(fraction * 100 + 0.5f));
    std::fflush(stdout);
}

// The platform's own frame rate, when the app asks for none.
constexpr int DEFAULT_FRAME_RATE = 60;

// Needs a rate above zero; stepFrame puts the default in place of anything else. A rate of 60
// gives about 16.7 ms.
std::chrono::steady_clock::duration FrameTime(int framesPerSecond) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
}

// Thrown out of a frame step once the app has asked to quit; the frames in progress unwind.
struct QuitAsked {};

}  // namespace

// Everything that can be refused is checked before the host is built, and each refusal returns 2.
// After that the code is 1 for a failed start, a refused sign-in or a failed script command, and
// otherwise 0. Commands that fail at the prompt do not change it.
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
    app.add_flag("--print-tree", options.printTree, "print the object tree once the menu scene is loaded");
    auto* script =
        app.add_option("--script", options.script, "play the visit script FILE")->check(CLI::ExistingFile);
    app.add_flag("--interactive", options.interactive, "read visit commands typed at a prompt")
        ->excludes(script);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError in CLI11, so this handler must stay ahead of the
        // general one. Otherwise asking for help would be reported as an error and return 2.
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "museum: " << e.what() << "\n\n" << app.help();
        return 2;
    }
    // Without the option the address already in Constants stays in use. The refused address is
    // printed without its user part, which could hold a password.
    if (!options.server.empty() && !Constants::ConfigureAppUrl(options.server)) {
        std::cerr << "museum: --server needs an absolute http or https address, got: "
                  << host::WithoutUserInfo(options.server) << "\n\n"
                  << app.help();
        return 2;
    }

    host::HostSettings settings;
    settings.packageDir = options.package;
    settings.settingsDir = SettingsFolder();
    // Commands are parsed before the host exists, so the size comes from the settings it will be
    // built with.
    const visit::ScreenSize screen{settings.screenWidth, settings.screenHeight};

    // A script is read whole before anything runs, so a typo costs no visit.
    std::vector<visit::Command> commands;
    if (!options.script.empty()) {
        std::ifstream file(options.script);
        int number = 0;
        for (std::string text; std::getline(file, text);) {
            ++number;
            std::string error;
            auto command = visit::Parse(text, error, screen);
            if (!error.empty()) {
                std::cerr << "museum: " << options.script.string() << ":" << number << ": " << error << "\n";
                return 2;
            }
            // A line can give neither an error nor a command. It is skipped but still counted, so
            // the number in a later message matches the line in the file.
            if (command) commands.push_back(std::move(*command));
        }
    }

    // Only a missing variable is refused; one that is set but empty is returned as an empty
    // secret. The caller must turn nullopt into exit code 2, as the message is already printed
    // here.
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
    // This listener and the next are set before the host is built, so even something shared or
    // opened in the first frame is printed.
    host::ShareSheet::SetListener([](const host::ShareRequest& request) {
        std::printf("shared: %s (subject %s, chooser %s)\n", host::text::Escaped(request.text).c_str(),
                    host::text::Quoted(request.subject).c_str(),
                    host::text::Quoted(request.chooserTitle).c_str());
        std::fflush(stdout);
    });

    host::Application::SetUrlListener([](const std::string& url) {
        std::printf("opened: %s\n", host::text::Escaped(host::WithoutUserInfo(url)).c_str());
        std::fflush(stdout);
    });

    host::Host host(settings);

    const bool terminal = isatty(STDOUT_FILENO);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::string shownScene;
    // One frame on the wall clock, at the app's frame-rate target; a scene switch is told as it
    // happens. A quit that the app asked for ends the player once its frame is over (or, asked
    // by a visit command between frames, once that command is done).
    auto stepFrame = [&] {
        // One reading serves both the step length and the wake-up time, so the work of a frame
        // counts towards its length. At 60 frames a second, a step of 10 ms leaves about 6.7 ms to
        // sleep. After a step of 20 ms the sleep returns at once and the next step is told the
        // longer time.
        auto now = Clock::now();
        host.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        if (std::string scene = host::SceneManager::ActiveSceneName(); scene != shownScene) {
            shownScene = scene;
            // The cursor may still be on the progress bar's line; the return lets the scene line
            // write over it.
            if (terminal) std::printf("\r");
            std::printf("scene %s\n", scene.c_str());
            std::fflush(stdout);
        }
        // Thrown after Step has returned, so the frame is complete. It passes through runUntil,
        // play and any visit command that is stepping frames, up to the handler at the end of
        // main; a catch-all on the way would keep the player running.
        if (host::Application::QuitRequested()) throw QuitAsked{};
        int target = host::Application::TargetFrameRate();
        std::this_thread::sleep_until(now + FrameTime(target > 0 ? target : DEFAULT_FRAME_RATE));
    };
    auto runUntil = [&](const std::function<bool()>& done, const std::function<void()>& eachFrame) {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // There is no time limit: only the condition or an exception from the step ends the wait.
        while (!done()) {
            stepFrame();
            if (eachFrame) eachFrame();
        }
    };

    // Lives outside play because a quit by exception loses play's return value. A refused sign-in
    // recorded here still sets the exit code then.
    int result = 0;
    auto play = [&]() -> int {
        auto boot = host::SceneManager::LoadSceneAsync(FIRST_SCENE);
        runUntil([&] { return boot->IsDone(); }, nullptr);
        if (boot->Failed() || !DataManager::instance) {
            std::fprintf(stderr, "museum: %s\n",
                         boot->Failed() ? boot->Error().c_str() : "the first scene has no content store");
            return 1;
        }
        // Before the store's first frame, when it picks its loader.
        DataManager* store = DataManager::instance.Get();
        store->dataSource = ParseSource(options.dataSource);
        // Kept for the whole load, and tested again before each drawing, so a store without a
        // slider just shows no moving bar.
        host::Ref<host::Slider> bar = store->loadingSlider;

        runUntil([] { return DataManager::loadFinished; },
                 [&] {
                     if (terminal && bar) DrawProgress(bar->Value());
                 });
        if (terminal) {
            // Loading may end before the slider was seen at its full value. This fills the bar,
            // and the newline closes the line that was being redrawn.
            DrawProgress(1);
            std::printf("\n");
        }
        // Frames have run since the store was fetched, so the instance is looked up again instead
        // of using the earlier pointer.
        IDataLoader* loader = DataManager::instance ? DataManager::instance->Loader() : nullptr;
        if (!loader) return 1;
        // The longest name, itemsSearch, has 11 letters, so a width of 12 keeps the counts in one
        // column.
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

        if (!options.signInEmail.empty()) {
            ProfileController* profile = ProfileController::instance.Get();
            if (!profile) return 1;
            // Both callbacks write to these locals by reference, which stay alive because the wait
            // below does not leave the block until one has answered. Each must set answered, or
            // the wait goes on.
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
                // A refused sign-in does not stop the visit: the menu still loads and commands
                // still run, but the player ends with 1.
                result = 1;
            }
            std::fflush(stdout);
        }

        // The first scene asks for the menu scene as soon as the catalogue is in, a frame later at most.
        stepFrame();
        // A missing loader counts as idle. That is why a frame is stepped just before: runUntil
        // tests first, and without that frame it could find no task yet and stop waiting before
        // the menu scene had begun to load.
        auto loading = [] { return LevelLoader::instance && LevelLoader::instance->RunningTaskCount() > 0; };
        runUntil([&] { return !loading(); }, nullptr);
        // An idle loader does not prove success, so the name of the active scene decides.
        if (host::SceneManager::ActiveSceneName() != Constants::MINIMAP_SCENE) {
            std::fprintf(stderr, "museum: the menu scene could not be loaded\n");
            return 1;
        }

        if (options.printTree) std::printf("\n%s", host::TreePrinter::PrintLoaded(host).c_str());
        std::fflush(stdout);

        // The runner steps frames through the same function, so scene changes are printed and a
        // quit is noticed in the middle of a command too.
        visit::Runner runner(host, stepFrame);
        if (!options.script.empty()) {
            for (const auto& command : commands) {
                std::printf("> %s\n", command.text.c_str());
                std::fflush(stdout);
                // A script stops at its first failed command, since later ones may rely on what it
                // did.
                if (!runner.Run(command)) return 1;
                if (host::Application::QuitRequested()) throw QuitAsked{};  // asked between frames
                // A quit asked by the script ends the loop and returns normally, while one asked
                // by the app goes through the exception above. That one is tested first, so it
                // wins if both are set.
                if (runner.QuitAsked()) break;
            }
            return result;
        }
        // At a terminal, the plain run takes commands too: a silent screen tells a newcomer nothing.
        const bool typed = isatty(STDIN_FILENO);
        // Piped input is read as commands only with --interactive. Without the flag it falls
        // through to the free-running loop below, which discards it.
        if (options.interactive || typed) {
            // The world stands still while the prompt waits.
            if (typed)
                std::printf("reading visit commands from standard input (%s); Ctrl-D ends\n",
                            visit::COMMANDS);
            for (;;) {
                std::printf("museum> ");
                std::fflush(stdout);
                std::string text;
                if (!std::getline(std::cin, text)) break;
                if (!typed) std::printf("%s\n", text.c_str());  // piped in: shown as if typed
                std::string error;
                auto command = visit::Parse(text, error, screen);
                if (!error.empty()) std::printf("  %s\n", error.c_str());
                // An error has been printed by now, and a line may also hold nothing to run.
                // Either way the prompt comes back, where a script would have been refused.
                if (!command) continue;
                // The result is dropped on purpose of the loop: a failed command leaves the prompt
                // open for another try.
                runner.Run(*command);
                if (host::Application::QuitRequested()) throw QuitAsked{};
                if (runner.QuitAsked()) break;
            }
            std::printf("\n");
            return result;
        }
        // Nothing to play and no one typing: the app runs on until its input ends or it is interrupted.
        std::fflush(stdout);
        // The poll has a zero time-out and so never holds up a frame; stepFrame alone sets the
        // pace.
        for (;;) {
            stepFrame();
            pollfd input{STDIN_FILENO, POLLIN, 0};
            if (poll(&input, 1, 0) > 0) {
                if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) break;
                char buffer[256];
                // Input is read and thrown away, because bytes left unread would hide the end of
                // input behind them. A read of zero bytes is that end, and with /dev/null it comes
                // after the first frame.
                if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) break;
            }
        }
        return result;
    };
    int code = result;
    try {
        code = play();
    } catch (const QuitAsked&) {
        std::printf("%sthe app quit\n", terminal ? "\r" : "");
        std::fflush(stdout);
        // Takes result and not zero, so a sign-in refused before the quit is still reported.
        code = result;
    }
    // What the visitor did just before the end still reaches the server: the posts in flight are
    // waited for, each up to its own time-out.
    if (auto sends = host::HttpClient::SendsInFlight(); !sends.empty()) {
        std::string what;
        for (const auto* request : sends)
            what += (what.empty() ? "" : ", ") + std::string(host::MethodName(request->Method())) + " " +
                    host::WithoutUserInfo(request->Url());
        // Printed and flushed before the wait, which can last as long as a time-out and would
        // otherwise look like a hang.
        std::printf("waiting for what the app still sends: %s\n", what.c_str());
        std::fflush(stdout);
        host::HttpClient::FinishSends();
    }
    return code;
}
