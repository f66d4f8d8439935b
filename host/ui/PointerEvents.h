#pragma once
// What interface elements hear from pointers (touches and the mouse). A component takes an
// event by deriving from its handler; the event goes to the nearest object, from the element
// hit upwards, that has a handler for it, and there to every handler on that object (a
// behaviour only while it is enabled and shown).
#include <vector>

#include "host/core/Math.h"
#include "host/core/Object.h"

namespace host {

struct PointerEvent {
    int pointerId = 0;      // the finger id of a touch, or PointerEvent::MOUSE for the mouse
    Vector2 position;       // now
    Vector2 delta;          // since this pointer's previous position
    Vector2 pressPosition;  // where the press began
    Ref<Object> pressed;    // the object that took the press, if any
    Ref<Object> dragged;    // the object that takes the drag, if any
    bool dragging = false;

    static constexpr int MOUSE = -1;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
// Press and release over the same element, with no drag taken by another element between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};
// The press that may become a drag, sent to the drag's taker when the press begins.
class PotentialDragHandler {
public:
    virtual ~PotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};
// Having a drag handler is what makes an object take drags.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};
// The element a press selects keeps the selection until another press selects something else.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// The handlers of kind H on one object that may hear events now, as Refs to their components.
template <class H>
std::vector<Ref<Component>> HandlersOn(const Object& object) {
    std::vector<Ref<Component>> out;
    for (Component* c : object.Components()) {
        if (!dynamic_cast<H*>(c)) continue;
        if (c->IsBehaviour() && !static_cast<Behaviour*>(c)->IsActiveAndEnabled()) continue;
        out.emplace_back(c);
    }
    return out;
}

// Calls `call(handler)` on each handler of kind H on the object that can still hear it.
template <class H, class F>
bool SendTo(const Object& object, F&& call) {
    auto handlers = HandlersOn<H>(object);
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || (c->IsBehaviour() && !static_cast<Behaviour*>(c)->IsActiveAndEnabled())) continue;
        call(*dynamic_cast<H*>(c));
    }
    return !handlers.empty();
}

// Calls `call(handler)` on every handler of kind H on the objects enclosing `object`, from its
// parent up to the root, nearest first and, on one object, in component order. A view that
// hands a drag on to the views around it uses this.
template <class H, class F>
bool SendToEnclosing(const Object& object, F&& call) {
    bool any = false;
    for (Object* o = object.Parent(); o; o = o->Parent()) any = SendTo<H>(*o, call) || any;
    return any;
}

// The nearest object, from `start` upwards, with a handler of kind H; nothing when none.
template <class H>
Object* NearestHandler(Object* start) {
    for (Object* o = start; o; o = o->Parent())
        if (!HandlersOn<H>(*o).empty()) return o;
    return nullptr;
}

}  // namespace host
