#pragma once
// Visit scripts: what a tester (or a visitor at the prompt) tells the player to do, one command
// a line. Blank lines and lines starting with "#" are skipped.
//
//   wait 30 frames            steps frames (also "wait 1 frame"); at most MAX_WAIT_FRAMES
//   wait 1.5 seconds          steps frames until that much unscaled frame time has passed; at
//                             most MAX_WAIT_SECONDS
//   invoke PATH OPERATION [ARGUMENT]
//                             runs a registered operation on the object at PATH (names from a
//                             root of the loaded scenes, "/" between them; of children with the
//                             same name a shown one is taken first): the object's own
//                             ("SetActive") or that of each of its components that has it; the
//                             argument is read as the operation takes it (true/false, a number,
//                             the rest of the line as a text, or the path of an object); an
//                             operation that takes an argument needs one ("" for an empty text)
//   key NAME                  a key (Escape, Space, Return, A...) or a named button (Jump) pressed
//                             for one frame and released in the next
//   wait until PATH shown [S seconds]
//                             steps frames until the object at PATH is shown; a failure after S
//                             seconds (default 10)
//   press X Y [FINGER]        a finger (default 0) goes down at a screen point (pixels, origin
//   move X Y [FINGER]         lower left), moves, or comes up. These change the input of the
//   release [FINGER]          next frame and step no frame, so fingers can act in one frame.
//   drag X1 Y1 X2 Y2 [S seconds]
//   drag PATH DX DY [S seconds]
//                             finger 0 goes down, moves over S seconds (default 0.5) in a step a
//                             frame and comes up; from PATH's centre (see tap) by DX, DY
//   point X Y | point PATH    the mouse pointer moves there (PATH aimed at as by tap), no
//                             button held
//   hold X Y S seconds        finger 0 held still at the point for that time
//   tap X Y | tap PATH        finger 0 goes down and up; PATH an interface element (its
//                             rectangle's centre) or a world object (its collider's centre seen
//                             through the main camera)
//   type PATH TEXT            focuses the input field at PATH and types the rest of the line;
//                             "$NAME" alone takes the text from that environment variable
//   scroll D                  the scroll axis reads D for one frame
//   pick-picture FILE         the picture picker hands the PNG or JPEG file, as a data URL, to
//                             the shown form that takes pictures
//   print player              the player's position, body yaw, camera pitch, grounded flag and
//                             nearby exhibits
//   print sounds              the sounds played since the last print
//   print tree                prints the object tree of the loaded scenes
//   print interface           prints the interface elements that are shown, with their screen
//                             rectangles
//   print PATH                one object with its components' fields
//   lowmemory                 raises the low-memory signal
//   quit                      ends the visit
// A screen point off the screen is refused when the line is read, one found while playing (an
// element's centre, a world point behind the camera) fails the command.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Host.h"
#include "host/core/Input.h"

namespace visit {

// A wait longer than this is a mistake in the script, not a visit.
constexpr int MAX_WAIT_FRAMES = 100000;
constexpr double MAX_WAIT_SECONDS = 3600;
// The commands, as the player lists them.
constexpr const char* COMMANDS =
    "wait, invoke, press, move, release, drag, point, hold, tap, key, type, scroll, pick-picture, lowmemory, "
    "print, quit";
constexpr double DEFAULT_DRAG_SECONDS = 0.5;
constexpr double DEFAULT_SHOWN_SECONDS = 10;

// The screen that script points are checked against.
struct ScreenSize {
    int width = host::HostSettings{}.screenWidth;
    int height = host::HostSettings{}.screenHeight;
    bool Contains(host::Vector2 point) const {
        return point.x >= 0 && point.y >= 0 && point.x <= width && point.y <= height;
    }
};

struct Command {
    enum class Kind {
        Wait,
        WaitShown,
        Invoke,
        Key,
        Press,
        Move,
        Release,
        Drag,
        Point,
        Hold,
        Tap,
        Type,
        Scroll,
        PickPicture,
        LowMemory,
        PrintTree,
        PrintInterface,
        PrintPlayer,
        PrintSounds,
        PrintTour,
        PrintObject,
        Quit
    };
    Kind kind = Kind::Quit;
    int frames = 0;                   // wait: frames to step, when given in frames
    double seconds = 0;               // wait, drag, hold: frame time to let pass
    std::string path;                 // invoke, wait until, drag, tap, type, print: the object;
                                      // pick-picture: the file
    std::string operation;            // invoke
    std::string argument;             // invoke: the rest of the line, quotes taken off; type: the text
    bool hasArgument = false;         // invoke: anything followed the operation, if only ""
    host::Vector2 at;                 // press, move, point, hold, tap, drag: the (first) point;
                                      // drag from PATH: the offset
    host::Vector2 to;                 // drag: the last point
    int finger = 0;                   // press, move, release
    float amount = 0;                 // scroll
    host::Key key = host::Key::None;  // key
    std::string keyName;              // key: as written
    std::string text;                 // the line as written
};

// A command, nothing for a blank or comment line, or nothing with `error` set.
std::optional<Command> Parse(std::string_view line, std::string& error, ScreenSize screen = {});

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
    bool WaitShown(const Command& command);
    bool Finger(const Command& command);
    // Finger 0 down at `from`, moved to `to` over `seconds` (a move a frame), then up.
    bool Stroke(host::Vector2 from, host::Vector2 to, double seconds);
    bool Tap(const Command& command);
    bool Type(const Command& command);
    bool PrintPlayer();
    void PrintSounds();
    void PrintTour();
    // The screen point a visitor aims at for the object at `path`, or nothing with the failure
    // printed.
    std::optional<host::Vector2> AimAt(const std::string& path);
    // The command's screen point, or its path's (see AimAt).
    std::optional<host::Vector2> PointOf(const Command& command);
    bool FingerFree(int finger);

    host::Host& host;
    std::function<void()> stepFrame;
    bool quitAsked = false;
    std::vector<int> fingersDown;  // by press, until their release
};

}  // namespace visit
