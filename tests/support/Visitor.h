#pragma once
// Plays a visitor at the screen: taps, presses, drags, hovers and types through the host's
// input, stepping the host one exact frame after each change, the way a finger would.
//
//   testsupport::Visitor visitor(*host);
//   visitor.Tap(*button);                 // finger down on its centre, a frame, up, a frame
//   visitor.Type(*emailField, "a@b.c");  // taps the field, types, a frame
//   visitor.Drag({600, 300}, {200, 300});
#include <string_view>

#include "host/core/Host.h"
#include "host/core/Input.h"
#include "host/core/Math.h"
#include "host/core/Object.h"

namespace testsupport {

class Visitor {
public:
    explicit Visitor(host::Host& host, float frameTime = 1.0f / 60) : host(host), frameTime(frameTime) {}

    // The centre of an element's screen rectangle.
    static host::Vector2 CenterOf(const host::Object& element);

    void Step(int frames = 1);

    // Touches with one finger.
    void Press(host::Vector2 point, int finger = 0);
    void MoveTo(host::Vector2 point, int finger = 0);
    void Release(int finger = 0);
    void Tap(host::Vector2 point, int finger = 0);
    void Tap(const host::Object& element, int finger = 0) { Tap(CenterOf(element), finger); }
    void Tap(const host::Component& widget, int finger = 0) { Tap(widget.GetObject(), finger); }
    // Press, `steps` even moves of a frame each, release.
    void Drag(host::Vector2 from, host::Vector2 to, int steps = 5, int finger = 0);

    // The mouse.
    void Hover(host::Vector2 point);
    void Hover(const host::Object& element) { Hover(CenterOf(element)); }
    void Click(host::Vector2 point);

    // Keys and typing: taps the field, then types the text in one frame.
    void Type(const host::Object& field, std::string_view text);
    void Type(const host::Component& field, std::string_view text) { Type(field.GetObject(), text); }
    void PressKey(host::Key key);

private:
    host::Host& host;
    float frameTime;
};

}  // namespace testsupport
