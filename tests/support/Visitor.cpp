/*
 * Turns a visitor's gestures into host input followed by frames, so the code under test meets each
 * change in a frame of its own. Press, MoveTo and Release send one touch event and step once; Tap
 * and Drag are built from them, and Type begins with a Tap.
 */
#include "tests/support/Visitor.h"

#include "host/ui/RectTransform.h"

namespace testsupport {

host::Vector2 Visitor::CenterOf(const host::Object& element) {
    auto* rect = element.GetComponent<host::RectTransform>();
    // An element without a RectTransform gives the origin, so a tap on it lands at (0, 0) instead
    // of failing.
    return rect ? rect->ScreenRect().Center() : host::Vector2::Zero();
}

void Visitor::Step(int frames) {
    for (int i = 0; i < frames; ++i) host.Step(frameTime);
}

void Visitor::Press(host::Vector2 point, int finger) {
    host::Input::TouchDown(finger, point);
    Step();
}

void Visitor::MoveTo(host::Vector2 point, int finger) {
    host::Input::TouchMove(finger, point);
    Step();
}

void Visitor::Release(int finger) {
    host::Input::TouchUp(finger);
    Step();
}

void Visitor::Tap(host::Vector2 point, int finger) {
    Press(point, finger);
    Release(finger);
}

void Visitor::Drag(host::Vector2 from, host::Vector2 to, int steps, int finger) {
    Press(from, finger);
    // Press has already covered `from`, so i starts at 1 and the last move is exactly `to`. Five
    // steps from x 600 to 200 visit 520, 440, 360, 280 and 200.
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps), finger);
    Release(finger);
}

void Visitor::Hover(host::Vector2 point) {
    host::Input::MouseMove(point);
    Step();
}

void Visitor::Click(host::Vector2 point) {
    host::Input::MouseMove(point);
    host::Input::MouseDown();
    Step();
    host::Input::MouseUp();
    Step();
}

void Visitor::Type(const host::Object& field, std::string_view text) {
    Tap(field);
    host::Input::Type(text);
    Step();
}

void Visitor::PressKey(host::Key key) {
    host::Input::KeyDown(key);
    Step();
    host::Input::KeyUp(key);
    Step();
}

}  // namespace testsupport
