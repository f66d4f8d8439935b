// Running the commands: the waits, the operations run by name, the keys and the scroll axis, and
// the paths that name objects; the hands and the printouts have files of their own.
#include "app/VisitScript.h"

#include <sstream>
#include <vector>

#include "app/VisitText.h"
#include "host/platform/PicturePicker.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneManager.h"
#include "host/scene/TreePrinter.h"

namespace visit {

namespace {

// A whole number or a number for an operation's argument.
template <class T>
bool ReadNumber(std::string_view text, T value, host::Argument& out) {
    // `value` serves to choose the type: passing 0 reads an int and 0.0f a float, and `out` then
    // holds that type. On failure `out` is left untouched.
    if (!Number(text, value)) return false;
    out = value;
    return true;
}

// The wording completes Invoke's message "OPERATION takes ...".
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

// The shown child of that name, else the first of that name: a list's hidden pooled rows may
// still carry the name of a row that is shown.
host::Object* ChildByName(host::Object& parent, std::string_view name) {
    // Remembers the first match while the search goes on for a shown one. With two children named
    // "Row", the first hidden and the second shown, the second is returned; with both hidden, the
    // first.
    host::Object* first = nullptr;
    for (host::Object* child : parent.Children()) {
        if (child->name != name) continue;
        // Looks at the child's own switch and not at its parents', so the choice between siblings
        // still works inside a hidden list.
        if (child->ActiveSelf()) return child;
        if (!first) first = child;
    }
    return first;
}

}  // namespace

// Carries out one command completely, stepping the frames it needs, before it returns. Where a
// helper such as AimAt or PointOf gives nothing, it has already printed the reason, so the case
// just returns false.
bool Runner::Run(const Command& command) {
    switch (command.kind) {
        case Command::Kind::Wait: {
            long long startFrame = host.FrameCount();
            // Parse fills either `seconds` or `frames`. "wait 0 seconds" leaves both at 0, goes to
            // the frame loop and steps nothing.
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
            // One frame has to pass between down and up for the game to see the key held. The
            // second step lets a frame see the release before the next command runs.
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
                // For a drag from a path `at` holds the offset: a centre of (200, 150) and an
                // offset of (0, 200) end at (200, 350).
                to = *centre + command.at;
                // Parse could not check this point, because the centre is known only now.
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
            // Steps no frame, so the move is there for whichever command steps next.
            host::Input::MouseMove(*point);
            Say("pointer at " + (command.path.empty() ? "" : command.path + " at ") + PointText(*point));
            return true;
        }
        case Command::Kind::Hold:
            // A hold is a stroke that ends where it began.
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
            // The children's entries begin with two spaces and a dash, so the first such line ends
            // the printout.
            for (std::string line; std::getline(lines, line) && !line.starts_with("  - ");) Say(line);
            return true;
        }
        case Command::Kind::PickPicture: {
            // Returns the reason for a failure, and an empty text on success.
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
            // The list ends its own lines, so no newline is added. It is passed as an argument and
            // not as the format, since object names may contain percent signs.
            std::printf("%s", PrintInterface(host).c_str());
            std::fflush(stdout);
            return true;
        }
        case Command::Kind::Quit:
            // Only sets the flag. The caller has to ask QuitAsked and stop sending commands.
            quitAsked = true;
            Say("quitting");
            return true;
    }
    return false;
}

// Collects all targets first and calls them afterwards, so a call that changes the object's
// components does not disturb the search.
bool Runner::Invoke(const Command& command) {
    host::Host::WalkGuard guard(host);  // an operation may destroy targets still to be called
    host::Object* object = FindPath(host, command.path);
    if (!object) {
        Fail("no object at " + command.path);
        return false;
    }
    // The targets that have the operation: the object itself, or its components.
    std::vector<std::pair<host::Identity*, const host::OperationInfo*>> targets;
    // Runs parallel to `targets`: entry i names target i in the printout.
    std::vector<std::string> names;
    // An operation of the object itself wins, and the components are then not searched. Otherwise
    // every component that has the operation is a target.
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
    // The argument is read anew for each target, as two components may take different kinds under
    // the same operation name. A mismatch at a later target fails the command after the earlier
    // ones have been called.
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
                // Looked up when this target's turn comes, so it reflects what the earlier calls
                // did to the scene.
                host::Object* given = FindPath(host, command.argument);
                good = good && given != nullptr;
                argument = host::Ref<host::Object>(given);
                shown = command.argument;
                break;
            }
        }
        // Comes before the call, so an argument that could not be read, or a null object, never
        // reaches the operation.
        if (!good) {
            Fail(command.operation + " takes " + KindName(op->kind) +
                 (command.argument.empty() ? "" : ", not " + Quoted(command.argument)));
            return false;
        }
        // A destroyed target is passed over without a message and does not make the command fail.
        if (!target->IsAlive()) continue;  // an earlier call destroyed it
        op->call(*target, argument);
        Say("ran " + names[i] + "." + command.operation + "(" + shown + ") on " + command.path);
    }
    return true;
}

bool Runner::WaitShown(const Command& command) {
    long long startFrame = host.FrameCount();
    // Unscaled time, so the limit also runs out while the world is paused.
    double until = host.UnscaledTimeSinceStart() + command.seconds;
    auto shown = [&] {
        // Looks the path up again each time, so an object created during the wait, or one in a
        // newly loaded scene, is found.
        host::Object* object = FindPath(host, command.path);
        return object && object->ActiveInHierarchy();
    };
    // The object is checked before the clock. One that is already shown succeeds after 0 frames,
    // even with a limit of 0 seconds.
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

host::Object* Runner::FindPath(host::Host& host, std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        size_t slash = path.find('/');
        // "Hub/Door" gives two names. A slash at the end adds none, while one at the start or a
        // doubled one gives an empty name that has to match like any other.
        names.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path names nothing, and the search below needs names[0].
    if (names.empty()) return nullptr;
    for (host::Scene* scene : {&host.PersistentScene(), &host.ActiveScene()})
        for (host::Object* root : scene->Roots()) {
            if (!root->IsAlive() || root->name != names[0]) continue;
            host::Object* at = root;
            // Stops as soon as a name has no match, which leaves `at` null.
            for (size_t i = 1; at && i < names.size(); ++i) at = ChildByName(*at, names[i]);
            // A root with the right name but without the rest of the path does not end the search;
            // later roots of that name, and the active scene, are still tried.
            if (at) return at;
        }
    return nullptr;
}

}  // namespace visit
