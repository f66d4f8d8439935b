#pragma once
// Visit scripts: what a tester (or a visitor at the prompt) tells the player to do, one command
// a line. Blank lines and lines starting with "#" are skipped.
//
//   wait 30 frames            steps frames (also "wait 1 frame"); at most MAX_WAIT_FRAMES
//   wait 1.5 seconds          steps frames until that much unscaled frame time has passed; at
//                             most MAX_WAIT_SECONDS
//   invoke PATH OPERATION [ARGUMENT]
//                             runs a registered operation on the object at PATH (names from a
//                             root of the loaded scenes, "/" between them): the object's own
//                             ("SetActive") or that of each of its components that has it; the
//                             argument is read as the operation takes it (true/false, a number,
//                             the rest of the line as a text, or the path of an object); an
//                             operation that takes an argument needs one ("" for an empty text)
//   key NAME                  a key (Escape, Space, Return, A...) or a named button (Jump) pressed
//                             for one frame and released in the next
//   lowmemory                 raises the low-memory signal
//   print tree                prints the object tree of the loaded scenes
//   print interface           prints the interface elements that are shown
//   quit                      ends the visit
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/Host.h"
#include "host/core/Input.h"

namespace visit {

// A wait longer than this is a mistake in the script, not a visit.
constexpr int MAX_WAIT_FRAMES = 100000;
constexpr double MAX_WAIT_SECONDS = 3600;

struct Command {
    enum class Kind { Wait, Invoke, Key, LowMemory, PrintTree, PrintInterface, Quit };
    Kind kind = Kind::Quit;
    int frames = 0;                   // wait: frames to step, when given in frames
    double seconds = 0;               // wait: frame time to let pass, when given in seconds
    std::string path;                 // invoke
    std::string operation;            // invoke
    std::string argument;             // invoke: the rest of the line, quotes taken off
    bool hasArgument = false;         // invoke: anything followed the operation, if only ""
    host::Key key = host::Key::None;  // key
    std::string keyName;              // key: as written
    std::string text;                 // the line as written
};

// A command, nothing for a blank or comment line, or nothing with `error` set.
std::optional<Command> Parse(std::string_view line, std::string& error);

// Runs commands against a host. `stepFrame` steps one frame (the player paces it on the wall
// clock). Each command writes what it did to standard output.
class Runner {
public:
    Runner(host::Host& host, std::function<void()> stepFrame) : host(host), stepFrame(std::move(stepFrame)) {}

    // False, with the reason printed, when the command could not be carried out.
    bool Run(const Command& command);
    bool QuitAsked() const { return quitAsked; }

    // The object at a path of names from a root of the loaded scenes, persistent scene first.
    static host::Object* FindPath(host::Host& host, std::string_view path);
    // The shown interface elements (objects of the "UI" layer), as an indented list.
    static std::string PrintInterface(host::Host& host);

private:
    bool Invoke(const Command& command);

    host::Host& host;
    std::function<void()> stepFrame;
    bool quitAsked = false;
};

}  // namespace visit
