/*
 * Keeps what the app asks of its platform and decides which addresses may be opened. The settings
 * live in a per-host AppState: setters create it through Get, while readers use Peek and fall back
 * to defaults when there is none. OpenURL passes each address through Refusal, then records it and
 * tells the listener, which is shared by all hosts.
 */
#include "host/platform/Application.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "host/core/Host.h"
#include "host/core/HostScoped.h"
#include "host/core/Log.h"

namespace host {
namespace {

// What the app sets lasts as long as its host.
struct AppState {
    int targetFrameRate = -1;
    bool fullScreen = false;
    bool quitRequested = false;
    std::vector<std::string> opened;
};

// The listener outlives hosts: the player sets it before its host is made.
std::function<void(const std::string&)>& Listener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

bool IsSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// Why `url` is not opened, or nothing when it may be.
std::string Refusal(std::string_view url) {
    if (url.empty()) return "Not opening an empty URL";
    size_t colon = url.find(':');
    // A host with a port but no scheme passes this test too: "localhost:80" reads as scheme
    // "localhost" and is refused by the next check.
    bool hasScheme = colon != std::string_view::npos && colon > 0 &&
                     std::isalpha(static_cast<unsigned char>(url[0])) &&
                     std::all_of(url.begin(), url.begin() + colon, IsSchemeChar);
    if (!hasScheme) return "Not opening a URL without a scheme: only http and https addresses are opened";
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https")
        return "Not opening a " + scheme + " URL: only http and https addresses are opened";
    // A blank or a control character would cut the address short or forge a line of output.
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // As a signed char, a byte above 0x7f would be negative and count as a blank; unsigned,
        // UTF-8 text passes.
        auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
    std::string_view rest = url.substr(colon + 1);
    std::string_view authority =
        rest.starts_with("//") ? rest.substr(2, rest.find_first_of("/?#", 2) - 2) : "";
    std::string_view hostPart = authority.substr(authority.rfind('@') + 1);  // npos + 1 is 0
    if (!clean || hostPart.empty() || hostPart.front() == ':')
        return "Not opening a malformed " + scheme + " URL";
    return {};
}

}  // namespace

const std::string& Application::Version() {
    return Host::Current().Settings().appVersion;
}

int Application::TargetFrameRate() {
    const AppState* state = HostScoped<AppState>::Peek();
    return state ? state->targetFrameRate : AppState{}.targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    HostScoped<AppState>::Get().targetFrameRate = framesPerSecond;
}

bool Application::FullScreen() {
    const AppState* state = HostScoped<AppState>::Peek();
    return state && state->fullScreen;
}

void Application::SetFullScreen(bool on) {
    HostScoped<AppState>::Get().fullScreen = on;
}

void Application::Quit() {
    HostScoped<AppState>::Get().quitRequested = true;
}

bool Application::QuitRequested() {
    const AppState* state = HostScoped<AppState>::Peek();
    return state && state->quitRequested;
}

bool Application::OpenURL(std::string_view url) {
    if (std::string why = Refusal(url); !why.empty()) {
        log::Warning(why);
        return false;
    }
    std::string opened(url);
    // Recorded before the listener runs, so a listener that reads OpenedUrls finds this address
    // there.
    HostScoped<AppState>::Get().opened.push_back(opened);
    // Copies, so a listener that opens again or removes itself is safe.
    if (auto listener = Listener()) listener(opened);
    return true;
}

const std::vector<std::string>& Application::OpenedUrls() {
    // Lets the function return a reference that stays valid even when the host has no state yet.
    static const std::vector<std::string> none;
    const AppState* state = HostScoped<AppState>::Peek();
    return state ? state->opened : none;
}

void Application::SetUrlListener(std::function<void(const std::string&)> listener) {
    Listener() = std::move(listener);
}

void Application::Reset() {
    if (AppState* state = HostScoped<AppState>::Peek()) *state = AppState{};
    Listener() = nullptr;
}

}  // namespace host
