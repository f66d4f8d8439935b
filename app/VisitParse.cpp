// Reading a visit script's lines into commands.
#include <cmath>

#include "app/VisitScript.h"
#include "app/VisitText.h"

namespace visit {

namespace {

// Cuts blanks off both ends without copying, so the result still points into the caller's text. A
// carriage return is dropped only at the back, where a line with Windows line ends carries one.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    // Text made of blanks alone comes out empty, and so does empty text.
    return text;
}

// The next word of `rest`, which loses it.
std::string_view Word(std::string_view& rest) {
    // With nothing left, the search below finds no blank, and both the word and `rest` end up
    // empty. Callers therefore see a missing word as an empty one.
    rest = Trim(rest);
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    // Trimming here too means `rest` is empty exactly when no further word follows, which is what
    // the callers' tests of rest.empty() for surplus words rely on.
    rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
    return word;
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
    // Names are matched with their exact case, so "escape" is not found here.
    for (const auto& [keyName, key] : NAMED)
        if (name == keyName) return key;
    // Counts on from Key::A, so the letter keys have to follow one another in the enum: "C" gives
    // Key::A + 2. A lower-case letter matches nothing and ends as None.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
    // The digits work the same way from Key::Alpha0: "7" gives Key::Alpha0 + 7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
    return name == "Jump" ? host::Input::ButtonKey(name) : Key::None;
}

// Two numbers for a screen point, or an offset.
bool ReadPoint(std::string_view& rest, host::Vector2& out) {
    // Both words are taken, x first, before either is checked, so `rest` has moved past two words
    // even when the result is false.
    std::string_view x = Word(rest), y = Word(rest);
    return Number(x, out.x) && Number(y, out.y) && std::isfinite(out.x) && std::isfinite(out.y);
}

// "S seconds" at the end of a line; `seconds` stays as it is when nothing is left.
bool ReadSeconds(std::string_view& rest, double& seconds, bool optional) {
    // Only an optional time may be missing. The caller puts its default into `seconds` beforehand,
    // and this return leaves it alone.
    if (rest.empty()) return optional;
    std::string_view amount = Word(rest), unit = Word(rest);
    // A word after the unit spoils the line: "2 seconds now" leaves "now" in `rest`. Both ends of
    // the range count, so 0 and MAX_WAIT_SECONDS are accepted.
    return rest.empty() && (unit == "seconds" || unit == "second") && Number(amount, seconds) &&
           std::isfinite(seconds) && seconds >= 0 && seconds <= MAX_WAIT_SECONDS;
}

// An optional finger number as the last word.
bool ReadFinger(std::string_view& rest, int& finger) {
    // Without a word the finger keeps the value the caller gave it, which is 0 in a new Command.
    if (rest.empty()) return true;
    std::string_view word = Word(rest);
    return rest.empty() && Number(word, finger) && finger >= 0;
}

// Tells a coordinate from a path for drag, tap and point. A first word that reads as a number is
// taken as a coordinate, even if an object bears that name.
bool IsNumber(std::string_view word) {
    float value = 0;
    return Number(word, value);
}

}  // namespace

// Each branch takes its words off `rest`, fills the fields its kind uses and reports a mistake by
// setting `error`. Fields it does not touch keep their defaults, and Runner::Run relies on that,
// for instance to tell a wait in frames from one in seconds.
std::optional<Command> Parse(std::string_view line, std::string& error, ScreenSize screen) {
    // A message left from an earlier line would make the check at the end refuse a good command.
    error.clear();
    std::string_view rest = Trim(line);
    // The line is already trimmed, so an indented "#" starts a comment as well. A "#" further
    // along is ordinary text.
    if (rest.empty() || rest.front() == '#') return std::nullopt;
    Command command;
    command.text = std::string(rest);
    std::string_view verb = Word(rest);
    // Keeps an earlier error, so a badly written line is explained by its usage message and not by
    // a point that was never read properly.
    auto onScreen = [&](host::Vector2 point) {
        if (error.empty() && !screen.Contains(point)) error = OffScreen(point, screen);
    };
    // A copy to look ahead with: if the second word is not "until", `rest` still holds it for the
    // plain wait further down.
    std::string_view next = rest;
    if (verb == "wait" && Word(next) == "until") {
        rest = next;
        command.kind = Command::Kind::WaitShown;
        command.path = std::string(Word(rest));
        command.seconds = DEFAULT_SHOWN_SECONDS;
        // Taken before the test below, because ReadSeconds must start behind "shown", and the test
        // stops at its first failure.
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
        // Looks at the first word in a copy, so that it can still be read as a path or as the
        // first x.
        std::string_view first = rest;
        bool fromPath = !IsNumber(Word(first));
        if (fromPath) command.path = std::string(Word(rest));
        // The operands run from left to right, and each takes its words off `rest`. "drag 400 300
        // 400 600 1 seconds" gives at (400, 300), to (400, 600) and 1 second; "drag MainUI/Stick 0
        // 200" gives a path, with (0, 200) in `at` as the offset.
        bool good = ReadPoint(rest, command.at) && (fromPath || ReadPoint(rest, command.to)) &&
                    ReadSeconds(rest, command.seconds, true);
        if (!good)
            error =
                "drag takes two screen points, or a path and an offset, and maybe a time: drag 400 300 "
                "400 600 1 seconds, drag MainUI/Stick 0 200";
        // An offset is not a screen point and may be negative. Run checks where it leads once the
        // object's centre is known.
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
        // Takes everything after the path, with its inner spaces. Quotes stay part of the text,
        // unlike in invoke.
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
        // Kept apart from `good` so that a well-formed but too long wait gets its own message:
        // "wait 200000 frames" is told the limit, while "wait 5" has no unit and is shown the
        // usage.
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
        // Noted before the quotes come off, so that "" counts as an argument that is given but
        // empty.
        command.hasArgument = !argument.empty();
        // The length test keeps a single quote mark from being taken as both the opening and the
        // closing one. Only the outer pair is removed.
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
        // The whole rest of the line, so a file name may contain spaces.
        command.path = std::string(rest);
        if (command.path.empty()) error = "pick-picture takes a PNG or JPEG file: pick-picture portrait.jpg";
    } else if (verb == "lowmemory") {
        command.kind = Command::Kind::LowMemory;
        if (!rest.empty()) error = "lowmemory takes nothing";
    } else if (verb == "print") {
        std::string_view what = Word(rest);
        // The fixed words come before paths, so a root object named "tree" is not reached by
        // "print tree". A path here is one word; anything after it leads to the error.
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
    // Every branch meets here, so a half-filled command never reaches the caller.
    if (!error.empty()) return std::nullopt;
    return command;
}

}  // namespace visit
