/*
 * Turns each frame's touches and mouse state into pointer events for the interface objects beneath
 * them. Process feeds each pointer to Handle, which updates the hover first, then runs the press,
 * move and release steps against the state kept for that pointer id. Press records which objects
 * take the press, click and drag, and Move and Release act on those records rather than on
 * whatever is hit later. The selection is a single one shared by all pointers.
 */
#include "host/ui/PointerDispatch.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "host/core/Input.h"
#include "host/ui/Canvas.h"

namespace host {
namespace {

// What one pointer carries from frame to frame. The takers are chosen at the press and hold until
// the release, except that a starting drag may drop pressTaker.
struct PointerState {
    Vector2 position;
    std::vector<Ref<Object>> hovered;  // the hit object and its parents, innermost first
    bool pressing = false;
    Ref<Object> pressTaker;
    Ref<Object> clickTaker;
    Ref<Object> dragTaker;
    bool eligibleForClick = false;
    bool dragging = false;
    Vector2 pressPosition;
};

struct State {
    std::map<int, PointerState> pointers;
    Ref<Object> selected;
};

State& TheState() {
    static State state;
    return state;
}

// A snapshot: later changes to the pointer's state do not reach an event already built, so callers
// build a new one after changing it.
PointerEvent EventOf(int id, const PointerState& p, Vector2 delta) {
    PointerEvent e;
    e.pointerId = id;
    e.position = p.position;
    e.delta = delta;
    e.pressPosition = p.pressPosition;
    e.pressed = p.pressTaker;
    e.dragged = p.dragTaker;
    e.dragging = p.dragging;
    return e;
}

std::vector<Ref<Object>> ChainOf(Object* hit) {
    std::vector<Ref<Object>> chain;
    for (Object* o = hit; o; o = o->Parent()) chain.emplace_back(o);
    return chain;
}

bool InChain(const std::vector<Ref<Object>>& chain, const Object* o) {
    return std::any_of(chain.begin(), chain.end(), [o](const Ref<Object>& r) { return r.Get() == o; });
}

// Whether `hovered` is still exactly `hit` and its parents, as when a pointer rests.
bool SameChain(const std::vector<Ref<Object>>& hovered, Object* hit) {
    size_t i = 0;
    for (Object* o = hit; o; o = o->Parent(), ++i)
        if (i == hovered.size() || hovered[i].Get() != o) return false;
    // A shorter new chain is a change too. With no hit, this is true only if nothing was hovered.
    return i == hovered.size();
}

void UpdateHover(int id, PointerState& p, Object* hit, Vector2 delta) {
    if (SameChain(p.hovered, hit)) return;  // nothing enters or leaves
    std::vector<Ref<Object>> chain = ChainOf(hit);
    // The new chain is stored before any handler runs. Moving from an icon to a label in the same
    // button sends an exit to the icon and an enter to the label; the button and its parents, in
    // both chains, hear nothing.
    std::vector<Ref<Object>> old = std::exchange(p.hovered, chain);
    PointerEvent e = EventOf(id, p, delta);
    for (auto& r : old)
        if (Object* o = r.Get(); o && !InChain(chain, o))
            SendTo<PointerExitHandler>(*o, [&](PointerExitHandler& h) { h.OnPointerExit(e); });
    for (auto& r : chain)
        if (Object* o = r.Get(); o && !InChain(old, o))
            SendTo<PointerEnterHandler>(*o, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void Press(int id, PointerState& p, Object* hit) {
    p.pressing = true;
    p.pressPosition = p.position;
    p.dragging = false;
    Ref<Object> downTaker(NearestHandler<PointerDownHandler>(hit));
    p.clickTaker = NearestHandler<PointerClickHandler>(hit);
    // Without a down handler, the click taker stands in as the pressed object and is the one
    // offered the up event.
    p.pressTaker = downTaker ? downTaker : p.clickTaker;
    p.dragTaker = NearestHandler<DragHandler>(hit);
    p.eligibleForClick = true;

    // Null when nothing under the pointer can be selected, so a press on empty space clears the
    // selection. This comes before the down event, so a down handler already sees the new
    // selection.
    Object* toSelect = NearestHandler<SelectHandler>(hit);
    if (toSelect != PointerDispatch::Selected()) PointerDispatch::SetSelected(toSelect);

    PointerEvent e = EventOf(id, p, Vector2::Zero());
    if (Object* o = downTaker.Get())
        SendTo<PointerDownHandler>(*o, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
    e = EventOf(id, p, Vector2::Zero());
    if (Object* o = p.dragTaker.Get())
        SendTo<PotentialDragHandler>(*o, [&](PotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void Move(int id, PointerState& p, Vector2 delta) {
    if (!p.pressing || !p.dragTaker) return;
    // Measured from the press position, not from the last frame, so slow movement adds up to a
    // drag. Once begun, the drag goes on even if the pointer returns.
    if (!p.dragging && Vector2::Distance(p.position, p.pressPosition) >= PointerDispatch::dragThreshold) {
        p.dragging = true;
        PointerEvent e = EventOf(id, p, delta);
        if (Object* o = p.dragTaker.Get())
            SendTo<BeginDragHandler>(*o, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
        // The drag takes over from a different pressed object, as when a list is dragged by one of
        // its buttons: that object gets its up event now and the release makes no click. If both
        // are the same object, the press stays and a click is still possible.
        if (p.pressTaker && p.pressTaker.Get() != p.dragTaker.Get()) {
            PointerEvent up = EventOf(id, p, delta);
            if (Object* o = p.pressTaker.Get())
                SendTo<PointerUpHandler>(*o, [&](PointerUpHandler& h) { h.OnPointerUp(up); });
            p.pressTaker.Reset();
            p.eligibleForClick = false;
        }
    }
    if (p.dragging) {
        PointerEvent e = EventOf(id, p, delta);
        if (Object* o = p.dragTaker.Get()) SendTo<DragHandler>(*o, [&](DragHandler& h) { h.OnDrag(e); });
    }
}

void Release(int id, PointerState& p, Object* hit, bool canceled) {
    if (!p.pressing) return;
    PointerEvent e = EventOf(id, p, Vector2::Zero());
    // Looked up before the up event is sent, so what that handler changes does not alter the click
    // decision.
    Ref<Object> releaseClick(NearestHandler<PointerClickHandler>(hit));
    if (Object* o = p.pressTaker.Get())
        SendTo<PointerUpHandler>(*o, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    // A click needs the same taker at press and release; the press may start on one child of a
    // button and end on another. A canceled touch still gets its up and end of drag, but no click.
    if (!canceled && p.eligibleForClick && p.clickTaker && releaseClick.Get() == p.clickTaker.Get())
        if (Object* o = p.clickTaker.Get())
            SendTo<PointerClickHandler>(*o, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    if (p.dragging)
        if (Object* o = p.dragTaker.Get())
            SendTo<EndDragHandler>(*o, [&](EndDragHandler& h) { h.OnEndDrag(e); });
    p.pressing = false;
    p.dragging = false;
    p.eligibleForClick = false;
    p.pressTaker.Reset();
    p.clickTaker.Reset();
    p.dragTaker.Reset();
}

// One pointer's frame: where it is, whether it went down or up. Handlers may change the
// interface under the pointer, so the hit is looked up again for the release.
void Handle(int id, Vector2 position, bool down, bool up, bool canceled, bool lifted) {
    PointerState& p = TheState().pointers[id];  // map entries stay put while others come and go
    // On a press the stored position is from an earlier place, or unset for a new touch, so the
    // difference would be a false jump.
    Vector2 delta = down ? Vector2::Zero() : position - p.position;
    p.position = position;
    UpdateHover(id, p, Canvas::Raycast(position), delta);
    if (down) Press(id, p, Canvas::Raycast(position));
    if (!down && delta != Vector2::Zero()) Move(id, p, delta);
    if (up) Release(id, p, Canvas::Raycast(position), canceled);
    if (lifted) {
        // A lifted finger no longer hovers, so the whole chain gets exits. The erase ends the life
        // of p, and a later touch with the same id starts afresh. The mouse is never lifted and
        // keeps its entry.
        UpdateHover(id, p, nullptr, Vector2::Zero());
        TheState().pointers.erase(id);
    }
}

}  // namespace

void PointerDispatch::Process() {
    // Read in place, by index: the frame's touches change only when the input is reset.
    for (size_t i = 0; i < Input::Touches().size(); ++i) {
        // A copy, so the values hold even if a handler resets the input during Handle.
        const Touch t = Input::Touches()[i];
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        Handle(t.fingerId, t.position, t.phase == TouchPhase::Began, ended, t.phase == TouchPhase::Canceled,
               ended);
    }
    if (Input::MouseUsed())
        Handle(PointerEvent::MOUSE, Input::MousePosition(), Input::GetMouseDown(), Input::GetMouseUp(), false,
               false);
}

bool PointerDispatch::IsPointerOverElement(int pointerId) {
    if (pointerId == PointerEvent::MOUSE)
        return Input::MouseUsed() && Canvas::IsOverElement(Input::MousePosition());
    for (const Touch& t : Input::Touches())
        if (t.fingerId == pointerId) return Canvas::IsOverElement(t.position);
    // An id with no touch this frame is over nothing.
    return false;
}

Object* PointerDispatch::Selected() {
    return TheState().selected.Get();
}

void PointerDispatch::SetSelected(Object* object) {
    Ref<Object> previous = TheState().selected;
    if (previous.Get() == object) return;
    // Stored before the deselect event, so that handler sees the new selection and can replace it.
    // If A's handler selects C while B is being selected, C stays and B gets no select event.
    TheState().selected = object;
    if (Object* o = previous.Get()) SendTo<DeselectHandler>(*o, [](DeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have moved the selection on; only a still-selected object hears of it.
    if (object && TheState().selected.Get() == object)
        SendTo<SelectHandler>(*object, [](SelectHandler& h) { h.OnSelect(); });
}

void PointerDispatch::Reset() {
    // Drops hovers, presses and the selection without sending exit, up or deselect events.
    TheState() = State{};
}

}  // namespace host
