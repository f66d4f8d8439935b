#pragma once
// Hands the frame's pointers (each touch by finger id, and the mouse once it was used) to the
// interface: hover enter and exit, press, release and click, and drags (potential, begin, each
// move, end), and keeps the selected element (an input field being typed into).
//
// Rules, per pointer:
// - The element hit is the topmost one under the pointer (Canvas::Raycast). Enter and exit go
//   to the hit object and its parents as the pointer comes onto and leaves them.
// - A press goes to the nearest press handler from the hit upwards; the click taker is the
//   nearest click handler; the drag taker the nearest drag handler, which hears of the
//   potential drag at once.
// - Once the pointer has moved `dragThreshold` pixels from where it was pressed, the drag
//   begins; when the drag taker is not the press taker, the press ends there (release, no click).
// - A release ends the press, clicks when it is over the same click taker, and ends the drag.
// - A press selects the nearest element with a select handler, or nothing.
#include "host/core/Object.h"
#include "host/ui/PointerEvents.h"

namespace host {

class PointerDispatch {
public:
    static inline float dragThreshold = 10;

    // One frame's pass over the pointers; Input::BeginFrame calls it.
    static void Process();

    // Whether the pointer (a finger id, or PointerEvent::MOUSE) is over an interface element
    // in this frame. A finger that is not touching is over nothing.
    static bool IsPointerOverElement(int pointerId);

    static Object* Selected();
    // Deselects the current element (it hears of it) and selects `object` (it hears of it too).
    static void SetSelected(Object* object);

    // Forgets every pointer and the selection.
    static void Reset();
};

}  // namespace host
