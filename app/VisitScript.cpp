#include "app/VisitScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "host/core/Screen.h"
#include "host/formats/Text.h"
#include "host/media/AudioSource.h"
#include "host/physics/CharacterController.h"
#include "host/physics/Collider.h"
#include "host/platform/PicturePicker.h"
#include "host/scene/Camera.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/Layers.h"
#include "host/scene/SceneManager.h"
#include "host/scene/TreePrinter.h"
#include "host/ui/InputField.h"
#include "host/ui/PointerDispatch.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/TextWidget.h"
#include "world/exhibits/Exhibit.h"
#include "world/exhibits/ExhibitNearbyDetector.h"
#include "world/exhibits/ExhibitSet.h"
#include "world/hub/LevelController.h"
#include "world/tours/TourController.h"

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

// Two numbers for a screen point, or an offset.
bool ReadPoint(std::string_view& rest, host::Vector2& out) {
    std::string_view x = Word(rest), y = Word(rest);
    return Number(x, out.x) && Number(y, out.y) && std::isfinite(out.x) && std::isfinite(out.y);
}

std::string PointText(host::Vector2 point) {
    char text[64];
    std::snprintf(text, sizeof text, "%g %g", point.x, point.y);
    return text;
}

std::string OffScreen(host::Vector2 point, ScreenSize screen) {
    return "the point " + PointText(point) + " is off the screen (" + std::to_string(screen.width) + "x" +
           std::to_string(screen.height) + ")";
}

// "S seconds" at the end of a line; `seconds` stays as it is when nothing is left.
bool ReadSeconds(std::string_view& rest, double& seconds, bool optional) {
    if (rest.empty()) return optional;
    std::string_view amount = Word(rest), unit = Word(rest);
    return rest.empty() && (unit == "seconds" || unit == "second") && Number(amount, seconds) &&
           std::isfinite(seconds) && seconds >= 0 && seconds <= MAX_WAIT_SECONDS;
}

// An optional finger number as the last word.
bool ReadFinger(std::string_view& rest, int& finger) {
    if (rest.empty()) return true;
    std::string_view word = Word(rest);
    return rest.empty() && Number(word, finger) && finger >= 0;
}

ScreenSize CurrentScreen() {
    return {host::Screen::Width(), host::Screen::Height()};
}

// "$NAME" for an environment variable: a letter or "_", then letters, digits and "_".
bool IsVariable(std::string_view text) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (text.size() < 2 || text[0] != '$' || !letter(text[1])) return false;
    return std::all_of(text.begin() + 2, text.end(),
                       [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

bool IsNumber(std::string_view word) {
    float value = 0;
    return Number(word, value);
}

}  // namespace

std::optional<Command> Parse(std::string_view line, std::string& error, ScreenSize screen) {
    error.clear();
    std::string_view rest = Trim(line);
    if (rest.empty() || rest.front() == '#') return std::nullopt;
    Command command;
    command.text = std::string(rest);
    std::string_view verb = Word(rest);
    auto onScreen = [&](host::Vector2 point) {
        if (error.empty() && !screen.Contains(point)) error = OffScreen(point, screen);
    };
    std::string_view next = rest;
    if (verb == "wait" && Word(next) == "until") {
        rest = next;
        command.kind = Command::Kind::WaitShown;
        command.path = std::string(Word(rest));
        command.seconds = DEFAULT_SHOWN_SECONDS;
        bool shown = Word(rest) == "shown";
        if (command.path.empty() || !shown || !ReadSeconds(rest, command.seconds, true))
            error = "wait until takes a path, \"shown\" and maybe a time: wait until MainUI shown 5 seconds";
    } else if (verb == "press" || verb == "move") {
        command.kind = verb == "press" ? Command::Kind::Press : Command::Kind::Move;
        if (!ReadPoint(rest, command.at) || !ReadFinger(rest, command.finger))
            error = std::string(verb) + " takes a screen point and maybe a finger: " + std::string(verb) +
                    " 400 300 1";
        onScreen(command.at);
    } else if (verb == "release") {
        command.kind = Command::Kind::Release;
        if (!ReadFinger(rest, command.finger)) error = "release takes maybe a finger: release 1";
    } else if (verb == "drag") {
        command.kind = Command::Kind::Drag;
        command.seconds = DEFAULT_DRAG_SECONDS;
        std::string_view first = rest;
        bool fromPath = !IsNumber(Word(first));
        if (fromPath) command.path = std::string(Word(rest));
        bool good = ReadPoint(rest, command.at) && (fromPath || ReadPoint(rest, command.to)) &&
                    ReadSeconds(rest, command.seconds, true);
        if (!good)
            error =
                "drag takes two screen points, or a path and an offset, and maybe a time: drag 400 300 "
                "400 600 1 seconds, drag MainUI/Stick 0 200";
        if (!fromPath) {
            onScreen(command.at);
            onScreen(command.to);
        }
    } else if (verb == "hold") {
        command.kind = Command::Kind::Hold;
        if (!ReadPoint(rest, command.at) || !ReadSeconds(rest, command.seconds, false))
            error = "hold takes a screen point and a time: hold 400 300 2 seconds";
        onScreen(command.at);
    } else if (verb == "tap" || verb == "point") {
        command.kind = verb == "tap" ? Command::Kind::Tap : Command::Kind::Point;
        const std::string mistake = std::string(verb) +
                                    " takes a screen point or a path: " + std::string(verb) + " 400 300, " +
                                    std::string(verb) + " MainUI/Button";
        std::string_view first = rest;
        if (IsNumber(Word(first))) {
            if (!ReadPoint(rest, command.at) || !rest.empty()) error = mistake;
            onScreen(command.at);
        } else {
            command.path = std::string(Word(rest));
            if (command.path.empty() || !rest.empty()) error = mistake;
        }
    } else if (verb == "type") {
        command.kind = Command::Kind::Type;
        command.path = std::string(Word(rest));
        command.argument = std::string(rest);
        if (command.path.empty() || rest.empty())
            error = "type takes the path of an input field and a text: type Panel/Email visitor@example.org";
    } else if (verb == "scroll") {
        command.kind = Command::Kind::Scroll;
        if (!Number(Word(rest), command.amount) || !std::isfinite(command.amount) || !rest.empty())
            error = "scroll takes a number of notches: scroll -1";
    } else if (verb == "wait") {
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
    } else if (verb == "pick-picture") {
        command.kind = Command::Kind::PickPicture;
        command.path = std::string(rest);
        if (command.path.empty()) error = "pick-picture takes a PNG or JPEG file: pick-picture portrait.jpg";
    } else if (verb == "lowmemory") {
        command.kind = Command::Kind::LowMemory;
        if (!rest.empty()) error = "lowmemory takes nothing";
    } else if (verb == "print") {
        std::string_view what = Word(rest);
        if (what == "tree" && rest.empty()) {
            command.kind = Command::Kind::PrintTree;
        } else if (what == "interface" && rest.empty()) {
            command.kind = Command::Kind::PrintInterface;
        } else if (what == "player" && rest.empty()) {
            command.kind = Command::Kind::PrintPlayer;
        } else if (what == "sounds" && rest.empty()) {
            command.kind = Command::Kind::PrintSounds;
        } else if (what == "tour" && rest.empty()) {
            command.kind = Command::Kind::PrintTour;
        } else if (!what.empty() && rest.empty()) {
            command.kind = Command::Kind::PrintObject;
            command.path = std::string(what);
        } else {
            error = "print takes tree, interface, player, sounds or the path of an object";
        }
    } else if (verb == "quit") {
        command.kind = Command::Kind::Quit;
        if (!rest.empty()) error = "quit takes nothing";
    } else {
        error = "unknown command " + std::string(verb) + " (" + COMMANDS + ")";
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
        case Command::Kind::WaitShown:
            return WaitShown(command);
        case Command::Kind::Press:
        case Command::Kind::Move:
        case Command::Kind::Release:
            return Finger(command);
        case Command::Kind::Drag: {
            host::Vector2 from = command.at, to = command.to;
            if (!command.path.empty()) {
                auto centre = AimAt(command.path);
                if (!centre) return false;
                from = *centre;
                to = *centre + command.at;
                if (!CurrentScreen().Contains(to)) {
                    Fail(OffScreen(to, CurrentScreen()));
                    return false;
                }
            }
            return Stroke(from, to, command.seconds);
        }
        case Command::Kind::Point: {
            auto point = PointOf(command);
            if (!point) return false;
            host::Input::MouseMove(*point);
            Say("pointer at " + (command.path.empty() ? "" : command.path + " at ") + PointText(*point));
            return true;
        }
        case Command::Kind::Hold:
            return Stroke(command.at, command.at, command.seconds);
        case Command::Kind::Tap:
            return Tap(command);
        case Command::Kind::Type:
            return Type(command);
        case Command::Kind::Scroll: {
            host::Input::Scroll(command.amount);
            stepFrame();
            char text[48];
            std::snprintf(text, sizeof text, "scrolled %g for one frame", command.amount);
            Say(text);
            return true;
        }
        case Command::Kind::PrintPlayer:
            return PrintPlayer();
        case Command::Kind::PrintSounds:
            PrintSounds();
            return true;
        case Command::Kind::PrintTour:
            PrintTour();
            return true;
        case Command::Kind::PrintObject: {
            host::Object* object = FindPath(host, command.path);
            if (!object) {
                Fail("no object at " + command.path);
                return false;
            }
            // The object alone: its children have paths of their own.
            std::istringstream lines(host::TreePrinter::Print(*object));
            for (std::string line; std::getline(lines, line) && !line.starts_with("  - ");) Say(line);
            return true;
        }
        case Command::Kind::PickPicture: {
            std::string why = host::PicturePicker::PickFile(command.path);
            if (!why.empty()) {
                Fail(why);
                return false;
            }
            stepFrame();
            Say("picked " + command.path);
            return true;
        }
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

bool Runner::WaitShown(const Command& command) {
    long long startFrame = host.FrameCount();
    double until = host.UnscaledTimeSinceStart() + command.seconds;
    auto shown = [&] {
        host::Object* object = FindPath(host, command.path);
        return object && object->ActiveInHierarchy();
    };
    while (!shown()) {
        if (host.UnscaledTimeSinceStart() >= until) {
            char text[48];
            std::snprintf(text, sizeof text, "%g seconds", command.seconds);
            Fail(command.path + " not shown after " + text);
            return false;
        }
        stepFrame();
    }
    Say(command.path + " shown after " + std::to_string(host.FrameCount() - startFrame) + " frames");
    return true;
}

bool Runner::FingerFree(int finger) {
    if (std::find(fingersDown.begin(), fingersDown.end(), finger) == fingersDown.end()) return true;
    Fail("finger " + std::to_string(finger) + " is down already");
    return false;
}

bool Runner::Finger(const Command& command) {
    const std::string finger = "finger " + std::to_string(command.finger);
    auto down = std::find(fingersDown.begin(), fingersDown.end(), command.finger);
    if (command.kind == Command::Kind::Press) {
        if (!FingerFree(command.finger)) return false;
        fingersDown.push_back(command.finger);
        host::Input::TouchDown(command.finger, command.at);
        Say(finger + " down at " + PointText(command.at));
        return true;
    }
    if (down == fingersDown.end()) {
        Fail(finger + " is not down");
        return false;
    }
    if (command.kind == Command::Kind::Move) {
        host::Input::TouchMove(command.finger, command.at);
        Say(finger + " moved to " + PointText(command.at));
    } else {
        fingersDown.erase(down);
        host::Input::TouchUp(command.finger);
        Say(finger + " up");
    }
    return true;
}

bool Runner::Stroke(host::Vector2 from, host::Vector2 to, double seconds) {
    if (!FingerFree(0)) return false;
    long long startFrame = host.FrameCount();
    host::Input::TouchDown(0, from);
    stepFrame();
    // Each frame the finger is where the time passed puts it, so a drag keeps its speed however
    // the frames fall.
    double start = host.UnscaledTimeSinceStart();
    while (host.UnscaledTimeSinceStart() - start < seconds) {
        double done = std::clamp((host.UnscaledTimeSinceStart() - start) / seconds, 0.0, 1.0);
        host::Input::TouchMove(0, from + (to - from) * static_cast<float>(done));
        stepFrame();
    }
    host::Input::TouchMove(0, to);
    stepFrame();
    host::Input::TouchUp(0);
    stepFrame();
    std::string frames = std::to_string(host.FrameCount() - startFrame) + " frames";
    if (from == to) {
        Say("held " + PointText(from) + " for " + frames);
    } else {
        Say("dragged " + PointText(from) + " to " + PointText(to) + " in " + frames);
    }
    return true;
}

std::optional<host::Vector2> Runner::AimAt(const std::string& path) {
    host::Object* object = FindPath(host, path);
    if (!object) {
        Fail("no object at " + path);
        return std::nullopt;
    }
    if (!object->ActiveInHierarchy()) {
        Fail(path + " is not shown");
        return std::nullopt;
    }
    const ScreenSize screen = CurrentScreen();
    host::Vector2 point;
    if (auto* rect = object->GetComponent<host::RectTransform>()) {
        point = rect->ScreenRect().Center();
    } else if (auto* collider = object->GetComponent<host::Collider>()) {
        host::Camera* camera = host::Camera::Main();
        if (!camera) {
            Fail("no main camera to see " + path + " through");
            return std::nullopt;
        }
        host::Vector3 seen = camera->WorldToScreenPoint(collider->WorldCenter());
        if (seen.z <= 0) {
            Fail(path + " is behind the camera");
            return std::nullopt;
        }
        point = {seen.x, seen.y};
    } else {
        Fail(path + " is neither an interface element nor an object with a collider");
        return std::nullopt;
    }
    if (!screen.Contains(point)) {
        Fail(path + ": " + OffScreen(point, screen));
        return std::nullopt;
    }
    return point;
}

std::optional<host::Vector2> Runner::PointOf(const Command& command) {
    if (command.path.empty()) return command.at;
    return AimAt(command.path);
}

bool Runner::Tap(const Command& command) {
    auto aimed = PointOf(command);
    if (!aimed) return false;
    host::Vector2 point = *aimed;
    if (!FingerFree(0)) return false;
    host::Input::TouchDown(0, point);
    stepFrame();
    host::Input::TouchUp(0);
    stepFrame();
    Say("tapped " + (command.path.empty() ? "" : command.path + " at ") + PointText(point));
    return true;
}

bool Runner::Type(const Command& command) {
    host::Object* object = FindPath(host, command.path);
    auto* field = object ? object->GetComponent<host::InputField>() : nullptr;
    if (!field) {
        Fail(object ? command.path + " is not an input field" : "no object at " + command.path);
        return false;
    }
    if (!object->ActiveInHierarchy() || !field->IsEnabled() || !field->interactable) {
        Fail("the input field " + command.path + " is not shown or takes no input");
        return false;
    }
    std::string text = command.argument;
    if (IsVariable(text)) {
        const char* value = std::getenv(text.c_str() + 1);
        if (!value) {
            Fail("the environment variable " + text.substr(1) + " is not set");
            return false;
        }
        text = value;
    }
    host::PointerDispatch::SetSelected(object);
    host::Input::Type(text);
    stepFrame();
    // As the field shows it: a password is never printed.
    std::string shown =
        field->contentType == host::InputField::ContentType::Password ? host::text::Masked(text) : text;
    Say("typed " + Quoted(shown) + " into " + command.path);
    return true;
}

bool Runner::PrintPlayer() {
    // The player is what walks and is tagged so; else the tagged object, else whatever walks.
    host::Object* player = host.FindWithTag("Player");
    std::vector<host::CharacterController*> walkers = host.FindObjectsOfType<host::CharacterController>();
    auto tagged = std::find_if(walkers.begin(), walkers.end(),
                               [](host::CharacterController* c) { return c->GetObject().tag == "Player"; });
    if (tagged != walkers.end()) {
        player = &(*tagged)->GetObject();
    } else if (!player && !walkers.empty()) {
        player = &walkers.front()->GetObject();
    }
    if (!player) {
        Fail("no player in scene " + host::SceneManager::ActiveSceneName());
        return false;
    }
    // Angles as a visitor reads them: from -180 to 180, up and left negative.
    auto signedAngle = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
    char line[160];
    host::Vector3 position = player->GetTransform().Position();
    std::snprintf(line, sizeof line, "player %s at %.2f %.2f %.2f", player->name.c_str(), position.x,
                  position.y, position.z);
    Say(line);
    std::snprintf(line, sizeof line, "body yaw %.1f",
                  signedAngle(player->GetTransform().Rotation().EulerAngles().y));
    Say(line);
    if (host::Camera* camera = host::Camera::Main()) {
        std::snprintf(line, sizeof line, "camera pitch %.1f",
                      signedAngle(camera->GetTransform().localRotation.EulerAngles().x));
        Say(line);
    } else {
        Say("camera pitch: no main camera");
    }
    auto* controller = player->GetComponent<host::CharacterController>();
    Say(controller ? std::string("grounded ") + (controller->IsGrounded() ? "yes" : "no")
                   : "grounded: no character controller");
    std::string nearby;
    std::function<ExhibitNearbyDetector*(host::Object&)> detector = [&](host::Object& object) {
        if (auto* found = object.GetComponent<ExhibitNearbyDetector>()) return found;
        for (host::Object* child : object.Children())
            if (auto* found = detector(*child)) return found;
        return static_cast<ExhibitNearbyDetector*>(nullptr);
    };
    ExhibitNearbyDetector* nearbyDetector = detector(*player);
    ExhibitSet* set = nearbyDetector ? nearbyDetector->exhibitSet.Get<ExhibitSet>() : nullptr;
    if (set)
        for (const auto& exhibit : set->Items)
            if (exhibit) nearby += (nearby.empty() ? "" : ", ") + exhibit->GetObject().name;
    Say(!set ? "nearby: no nearby set" : nearby.empty() ? "nearby: (none)" : "nearby: " + nearby);
    return true;
}

void Runner::PrintTour() {
    TourController* tours = TourController::instance.Get();
    auto where = [](const char* what, const host::Object* object) {
        if (!object) return std::string(what) + ": none";
        char line[160];
        const host::Vector3 at = object->GetTransform().Position();
        std::snprintf(line, sizeof line, "%s at %.2f %.2f %.2f", what, at.x, at.y, at.z);
        return std::string(line);
    };
    if (!tours) {
        Say("tour: no tour controller");
    } else if (!tours->tourInProgress) {
        Say("tour: none in progress");
    } else {
        const auto& tour = *tours->currentTour;
        const int stops = static_cast<int>(tour.tourExhibits.size());
        const int step = tours->currentStep;
        Say("tour " + Quoted(tour.tourName) + " in progress, " +
            (step < 0 || step >= stops
                 ? std::string("introduction")
                 : "stop " + std::to_string(step + 1) + " of " + std::to_string(stops) + ", exhibit " +
                       std::to_string(tour.tourExhibits[static_cast<size_t>(step)].exhibitId)));
    }
    Say(where("guide", tours ? tours->tourGuide.Get() : nullptr));
    Say(where("player", host.FindWithTag("Player")));
}

void Runner::PrintSounds() {
    const auto& plays = host::AudioSource::Plays();
    for (const host::SoundPlay& play : plays)
        Say(play.object + " played " + play.clip + (play.oneShot ? " (one shot)" : ""));
    if (plays.empty()) Say("no sounds");
    host::AudioSource::ClearPlays();
}

namespace {

// The shown child of that name, else the first of that name: a list's hidden pooled rows may
// still carry the name of a row that is shown.
host::Object* ChildByName(host::Object& parent, std::string_view name) {
    host::Object* first = nullptr;
    for (host::Object* child : parent.Children()) {
        if (child->name != name) continue;
        if (child->ActiveSelf()) return child;
        if (!first) first = child;
    }
    return first;
}

}  // namespace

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
            for (size_t i = 1; at && i < names.size(); ++i) at = ChildByName(*at, names[i]);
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
            // Where it lies on the screen, so a visit can aim at it.
            if (auto* rect = object.GetComponent<host::RectTransform>()) {
                host::Rect r = rect->ScreenRect();
                char where[96];
                std::snprintf(where, sizeof where, " at %g %g size %g %g", r.x, r.y, r.width, r.height);
                line += where;
            }
            out += line + "\n";
        }
        for (host::Object* child : object.Children()) visit(*child, listed ? depth + 1 : depth);
    };
    for (host::Scene* scene : {&host.PersistentScene(), &host.ActiveScene()})
        for (host::Object* root : scene->Roots()) visit(*root, 0);
    if (out.size() == before) out += "    (nothing)\n";
    // The hub opens one panel at a time; say which, while the hub is shown.
    if (LevelController* hub = LevelController::instance.Get(); hub && hub->GetObject().ActiveInHierarchy()) {
        host::Object* open = hub->OpenPanel();
        out += "  hub panel: " + (open ? open->name : std::string("none")) + "\n";
    }
    return out;
}

}  // namespace visit
