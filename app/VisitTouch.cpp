// The visitor's hands: fingers down, moved and up, strokes, taps and the points they aim at,
// and typing into a field.
#include <algorithm>
#include <cstdlib>

#include "app/VisitScript.h"
#include "app/VisitText.h"
#include "host/formats/Text.h"
#include "host/physics/Collider.h"
#include "host/scene/Camera.h"
#include "host/ui/InputField.h"
#include "host/ui/PointerDispatch.h"
#include "host/ui/RectTransform.h"

namespace visit {

// Fails with a printed reason when a Press still holds this finger. fingersDown records Press
// commands alone: Stroke and Tap borrow finger 0 without listing it, because they lift it again
// before they return.
bool Runner::FingerFree(int finger) {
    if (std::find(fingersDown.begin(), fingersDown.end(), finger) == fingersDown.end()) return true;
    Fail("finger " + std::to_string(finger) + " is down already");
    return false;
}

// A kind other than Press or Move is taken as a lift. No frame is stepped here, so the touch waits
// for whoever steps the next one.
bool Runner::Finger(const Command& command) {
    const std::string finger = "finger " + std::to_string(command.finger);
    // push_back in the press branch may invalidate this iterator. That branch returns without
    // touching it again, so the erase further down still gets a valid one.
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

// Finger 0 goes down, moves and lifts, with frames stepped between. Equal end points make it a
// hold, which only the printed line tells apart. A two-second drag from x 100 to x 300 has the
// finger at x 150 after half a second, whatever the frame rate.
bool Runner::Stroke(host::Vector2 from, host::Vector2 to, double seconds) {
    if (!FingerFree(0)) return false;
    long long startFrame = host.FrameCount();
    host::Input::TouchDown(0, from);
    stepFrame();
    // Each frame the finger is where the time passed puts it, so a drag keeps its speed however
    // the frames fall.
    double start = host.UnscaledTimeSinceStart();
    // With zero seconds the body is not entered, so the division by seconds inside is never
    // reached with a zero.
    while (host.UnscaledTimeSinceStart() - start < seconds) {
        double done = std::clamp((host.UnscaledTimeSinceStart() - start) / seconds, 0.0, 1.0);
        host::Input::TouchMove(0, from + (to - from) * static_cast<float>(done));
        stepFrame();
    }
    // The loop's last move usually falls short of the end, since it was computed before the time
    // ran out. This one puts the finger exactly on the target, and the frame after it lets the app
    // see that before the lift.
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

// An interface rectangle is preferred to a collider when the object has both. The point holds for
// the current frame only, so a caller should press before stepping another, as Tap does.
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
        // z is read as the depth in front of the camera. The test comes before x and y are used,
        // since they mean nothing as a place on the screen for an object behind it.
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

// An empty path means the command carried coordinates, which pass through without the screen check
// that AimAt makes.
std::optional<host::Vector2> Runner::PointOf(const Command& command) {
    if (command.path.empty()) return command.at;
    return AimAt(command.path);
}

// Press and lift each get a frame of their own, so the app never meets both in one step. Both
// checks come before the first touch, so a refused tap leaves no finger down.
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
        // The + 1 skips the "$", so "$PIN" looks up PIN. A variable that is set but empty is
        // accepted and types nothing; only an unset one fails.
        const char* value = std::getenv(text.c_str() + 1);
        if (!value) {
            Fail("the environment variable " + text.substr(1) + " is not set");
            return false;
        }
        text = value;
    }
    // Input::Type is given no target, so the field has to be selected first. The frame stepped
    // afterwards lets the app take the text in.
    host::PointerDispatch::SetSelected(object);
    host::Input::Type(text);
    stepFrame();
    // As the field shows it: a password is never printed.
    std::string shown =
        field->contentType == host::InputField::ContentType::Password ? host::text::Masked(text) : text;
    Say("typed " + Quoted(shown) + " into " + command.path);
    return true;
}

}  // namespace visit
