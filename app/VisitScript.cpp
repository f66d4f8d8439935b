#include "app/VisitScript.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "host/scene/ComponentRegistry.h"
#include "host/scene/Layers.h"
#include "host/scene/SceneManager.h"
#include "host/scene/TreePrinter.h"
#include "host/ui/Slider.h"
#include "host/ui/TextWidget.h"

namespace visit {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The next word of `rest`, which loses it.
std::string_view Word(std::string_view& rest) {
    rest = Trim(rest);
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
    return word;
}

template <class T>
bool Number(std::string_view text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// A whole number or a number for an operation's argument.
template <class T>
bool ReadNumber(std::string_view text, T value, host::Argument& out) {
    if (!Number(text, value)) return false;
    out = value;
    return true;
}

const char* KindName(host::ArgumentKind kind) {
    switch (kind) {
        case host::ArgumentKind::None:
            return "nothing";
        case host::ArgumentKind::Bool:
            return "true or false";
        case host::ArgumentKind::Int:
            return "a whole number";
        case host::ArgumentKind::Float:
            return "a number";
        case host::ArgumentKind::Text:
            return "a text";
        case host::ArgumentKind::Object:
            return "the path of an object";
    }
    return "?";
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

void Say(const std::string& line) {
    std::printf("  %s\n", line.c_str());
    std::fflush(stdout);
}

void Fail(const std::string& line) {
    std::printf("  failed: %s\n", line.c_str());
    std::fflush(stdout);
}

// A key by its name, or a named button's key; None for anything else.
host::Key KeyNamed(std::string_view name) {
    using host::Key;
    static const std::pair<std::string_view, Key> NAMED[] = {
        {"Backspace", Key::Backspace}, {"Tab", Key::Tab},
        {"Return", Key::Return},       {"Escape", Key::Escape},
        {"Space", Key::Space},         {"Delete", Key::Delete},
        {"LeftArrow", Key::LeftArrow}, {"RightArrow", Key::RightArrow},
        {"UpArrow", Key::UpArrow},     {"DownArrow", Key::DownArrow},
        {"LeftShift", Key::LeftShift}, {"RightShift", Key::RightShift},
    };
    for (const auto& [keyName, key] : NAMED)
        if (name == keyName) return key;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
    return name == "Jump" ? host::Input::ButtonKey(name) : Key::None;
}

}  // namespace

std::optional<Command> Parse(std::string_view line, std::string& error) {
    error.clear();
    std::string_view rest = Trim(line);
    if (rest.empty() || rest.front() == '#') return std::nullopt;
    Command command;
    command.text = std::string(rest);
    std::string_view verb = Word(rest);
    if (verb == "wait") {
        std::string_view amount = Word(rest), unit = Word(rest);
        command.kind = Command::Kind::Wait;
        bool good = rest.empty();
        bool bounded = true;
        if (unit == "frames" || unit == "frame") {
            good = good && Number(amount, command.frames) && command.frames >= 0;
            bounded = command.frames <= MAX_WAIT_FRAMES;
        } else if (unit == "seconds" || unit == "second") {
            good = good && Number(amount, command.seconds) && std::isfinite(command.seconds) &&
                   command.seconds >= 0;
            bounded = command.seconds <= MAX_WAIT_SECONDS;
        } else {
            good = false;
        }
        if (!good) {
            error = "wait takes a count of frames or seconds: wait 30 frames, wait 1.5 seconds";
        } else if (!bounded) {
            error = "wait takes at most " + std::to_string(MAX_WAIT_FRAMES) + " frames or " +
                    std::to_string(static_cast<int>(MAX_WAIT_SECONDS)) + " seconds";
        }
    } else if (verb == "invoke") {
        command.kind = Command::Kind::Invoke;
        command.path = std::string(Word(rest));
        command.operation = std::string(Word(rest));
        std::string_view argument = rest;
        command.hasArgument = !argument.empty();
        if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
            argument = argument.substr(1, argument.size() - 2);
        command.argument = std::string(argument);
        if (command.path.empty() || command.operation.empty())
            error =
                "invoke takes a path, an operation and maybe an argument: invoke Systems/LevelLoader "
                "LoadMenu";
    } else if (verb == "key") {
        command.kind = Command::Kind::Key;
        command.keyName = std::string(Word(rest));
        command.key = KeyNamed(command.keyName);
        if (command.key == host::Key::None || !rest.empty())
            error = "key takes the name of a key or a button: key Escape, key Space, key A, key Jump";
    } else if (verb == "lowmemory") {
        command.kind = Command::Kind::LowMemory;
        if (!rest.empty()) error = "lowmemory takes nothing";
    } else if (verb == "print") {
        std::string_view what = Word(rest);
        if (what == "tree" && rest.empty()) {
            command.kind = Command::Kind::PrintTree;
        } else if (what == "interface" && rest.empty()) {
            command.kind = Command::Kind::PrintInterface;
        } else {
            error = "print takes tree or interface";
        }
    } else if (verb == "quit") {
        command.kind = Command::Kind::Quit;
        if (!rest.empty()) error = "quit takes nothing";
    } else {
        error = "unknown command " + std::string(verb) + " (wait, invoke, key, lowmemory, print, quit)";
    }
    if (!error.empty()) return std::nullopt;
    return command;
}

bool Runner::Run(const Command& command) {
    switch (command.kind) {
        case Command::Kind::Wait: {
            long long startFrame = host.FrameCount();
            if (command.seconds > 0) {
                // Unscaled, so a paused world (time scale 0) cannot hold the visit for ever.
                double until = host.UnscaledTimeSinceStart() + command.seconds;
                while (host.UnscaledTimeSinceStart() < until) stepFrame();
            } else {
                for (int i = 0; i < command.frames; ++i) stepFrame();
            }
            Say("waited " + std::to_string(host.FrameCount() - startFrame) + " frames; scene " +
                host::SceneManager::ActiveSceneName());
            return true;
        }
        case Command::Kind::Invoke:
            return Invoke(command);
        case Command::Kind::Key:
            host::Input::KeyDown(command.key);
            stepFrame();
            host::Input::KeyUp(command.key);
            stepFrame();
            Say("pressed " + command.keyName + " for one frame");
            return true;
        case Command::Kind::LowMemory:
            host::SceneManager::RaiseLowMemory();
            Say("low-memory signal raised");
            return true;
        case Command::Kind::PrintTree: {
            std::istringstream lines(host::TreePrinter::PrintLoaded(host));
            for (std::string line; std::getline(lines, line);) Say(line);
            return true;
        }
        case Command::Kind::PrintInterface: {
            std::printf("%s", PrintInterface(host).c_str());
            std::fflush(stdout);
            return true;
        }
        case Command::Kind::Quit:
            quitAsked = true;
            Say("quitting");
            return true;
    }
    return false;
}

bool Runner::Invoke(const Command& command) {
    host::Host::WalkGuard guard(host);  // an operation may destroy targets still to be called
    host::Object* object = FindPath(host, command.path);
    if (!object) {
        Fail("no object at " + command.path);
        return false;
    }
    // The targets that have the operation: the object itself, or its components.
    std::vector<std::pair<host::Identity*, const host::OperationInfo*>> targets;
    std::vector<std::string> names;
    if (auto* op = host::ComponentRegistry::FindObjectOperation(command.operation)) {
        targets.emplace_back(object, op);
        names.push_back("object");
    } else {
        for (host::Component* component : object->Components())
            if (auto* op = host::ComponentRegistry::FindOperation(*component, command.operation)) {
                targets.emplace_back(component, op);
                names.push_back(host::ComponentRegistry::NameOf(*component));
            }
    }
    if (targets.empty()) {
        Fail(command.path + " has no operation " + command.operation);
        return false;
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        auto [target, op] = targets[i];
        host::Argument argument;
        std::string shown;
        // An operation that takes an argument is never called with a made-up one.
        bool good = (op->kind == host::ArgumentKind::None) != command.hasArgument;
        switch (op->kind) {
            case host::ArgumentKind::None:
                break;
            case host::ArgumentKind::Bool:
                good = good && (command.argument == "true" || command.argument == "false");
                argument = command.argument == "true";
                shown = command.argument;
                break;
            case host::ArgumentKind::Int:
                good = good && ReadNumber(command.argument, 0, argument);
                shown = command.argument;
                break;
            case host::ArgumentKind::Float:
                good = good && ReadNumber(command.argument, 0.0f, argument);
                shown = command.argument;
                break;
            case host::ArgumentKind::Text:
                argument = command.argument;
                shown = Quoted(command.argument);
                break;
            case host::ArgumentKind::Object: {
                host::Object* given = FindPath(host, command.argument);
                good = good && given != nullptr;
                argument = host::Ref<host::Object>(given);
                shown = command.argument;
                break;
            }
        }
        if (!good) {
            Fail(command.operation + " takes " + KindName(op->kind) +
                 (command.argument.empty() ? "" : ", not " + Quoted(command.argument)));
            return false;
        }
        if (!target->IsAlive()) continue;  // an earlier call destroyed it
        op->call(*target, argument);
        Say("ran " + names[i] + "." + command.operation + "(" + shown + ") on " + command.path);
    }
    return true;
}

host::Object* Runner::FindPath(host::Host& host, std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        size_t slash = path.find('/');
        names.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    if (names.empty()) return nullptr;
    for (host::Scene* scene : {&host.PersistentScene(), &host.ActiveScene()})
        for (host::Object* root : scene->Roots()) {
            if (!root->IsAlive() || root->name != names[0]) continue;
            host::Object* at = root;
            for (size_t i = 1; at && i < names.size(); ++i) at = at->FindChild(names[i]);
            if (at) return at;
        }
    return nullptr;
}

std::string Runner::PrintInterface(host::Host& host) {
    const int uiLayer = host::Layers::NameToLayer("UI");
    std::string out = "  interface in scene " + host::SceneManager::ActiveSceneName() + ":\n";
    size_t before = out.size();
    // An element is listed under the nearest listed element above it.
    std::function<void(host::Object&, int)> visit = [&](host::Object& object, int depth) {
        if (!object.ActiveInHierarchy()) return;
        bool listed = object.layer == uiLayer;
        if (listed) {
            std::string line = std::string(4 + 2 * depth, ' ') + object.name;
            if (auto* text = object.GetComponent<host::TextWidget>()) line += " " + Quoted(text->text);
            if (auto* slider = object.GetComponent<host::Slider>()) {
                char value[32];
                std::snprintf(value, sizeof value, " [%g]", slider->Value());
                line += value;
            }
            out += line + "\n";
        }
        for (host::Object* child : object.Children()) visit(*child, listed ? depth + 1 : depth);
    };
    for (host::Scene* scene : {&host.PersistentScene(), &host.ActiveScene()})
        for (host::Object* root : scene->Roots()) visit(*root, 0);
    if (out.size() == before) out += "    (nothing)\n";
    return out;
}

}  // namespace visit
