/*
 * Collects device events in a queue and, once per host frame, turns them into a snapshot that the
 * getters read. The feeding calls append to the queue and, through Attach, hook the input phase
 * into the current host. BeginFrame clears the last frame's edges, offers the queued events in
 * order to Apply, keeps those that must wait, then derives the touches and the primary pointer.
 * PointerDispatch runs last, when the snapshot is complete. Everything sits in one static State;
 * the cursor settings are part of it but bypass the queue.
 */
#include "host/core/Input.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/ui/PointerDispatch.h"

namespace host {
namespace {

enum class Kind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseMove,
    MouseDown,
    MouseUp,
    KeyDown,
    KeyUp,
    Type,
    Scroll
};

struct DeviceEvent {
    Kind kind;
    int finger = 0;
    Vector2 position;
    Key key = Key::None;
    std::string text;
    float amount = 0;  // scroll notches
};

// A finger stays listed through the frame in which it ends, so Touches can report the lift; the
// next BeginFrame erases it.
struct Finger {
    int fingerId = 0;
    Vector2 position;
    Vector2 previous;  // at the last frame
    bool began = false;
    bool ended = false;
    bool canceled = false;
    // May take the primary pointer: went down while no finger held it.
    bool mayLead = true;
};

struct State {
    // The host that already has the hooks; Attach compares with it, so they go in once per host.
    Host* host = nullptr;
    std::vector<DeviceEvent> queue;

    std::vector<Finger> fingers;  // in the order they went down
    // Stays set while that finger is listed, its ended frame included; once empty, BeginFrame may
    // pick another.
    std::optional<int> pointerFinger;  // the finger that pressed the primary pointer
    Vector2 mousePosition;
    bool mouseHeld = false;
    // Set by the first move or press and kept until Reset, not cleared per frame.
    bool mouseUsed = false;
    std::set<Key> keysHeld;

    // The frame's view.
    std::vector<Touch> touches;
    // These edges also steer Apply: a change opposite to one already seen this frame has to wait.
    bool mouseDown = false, mouseUp = false;
    // pointerHeld carries over to the next BeginFrame, which compares against it to find the
    // edges.
    bool pointerHeld = false, pointerDown = false, pointerUp = false;
    Vector2 pointerPosition;
    std::set<Key> keysDown, keysUp;
    std::string typed;
    float scroll = 0;

    CursorLockMode cursorLock = CursorLockMode::None;
    bool cursorVisible = true;
    std::set<std::string, std::less<>> unknownNamesTold;
};

State& TheState() {
    static State state;
    return state;
}

void Attach() {
    State& s = TheState();
    // Without a host the event still gets queued; the hooks go in at a later Attach, once a host
    // exists.
    if (!Host::Exists() || s.host == &Host::Current()) return;
    s.host = &Host::Current();
    s.host->AddInputHook([] { Input::BeginFrame(); });
    s.host->AddShutdownHook([] {
        Input::Reset();
        PointerDispatch::Reset();
        // Reset keeps the host pointer, so it is cleared here. Otherwise a new host at the same
        // address would pass for the old one and get no hooks.
        TheState().host = nullptr;
    });
}

void Queue(Kind kind, int finger = 0, Vector2 position = {}, Key key = Key::None, std::string text = {}) {
    Attach();
    TheState().queue.push_back(DeviceEvent{kind, finger, position, key, std::move(text)});
}

// Also finds a finger that ended this frame, so callers check `ended`. The pointer goes into the
// vector and holds only until fingers are added or erased.
Finger* FindFinger(int fingerId) {
    for (Finger& f : TheState().fingers)
        if (f.fingerId == fingerId) return &f;
    return nullptr;
}

// Applies one device event to this frame. False when it has to wait for the next frame: the
// release of something that went down in this same frame, or a press after its release.
bool Apply(const DeviceEvent& e) {
    State& s = TheState();
    switch (e.kind) {
        case Kind::TouchDown:
            // A repeated press of a finger still down is dropped. If the finger ended this frame,
            // the press waits until its old entry is erased, so an id is never listed twice.
            if (Finger* f = FindFinger(e.finger)) return !f->ended;
            // Six values are given, so mayLead keeps its default of true until BeginFrame decides
            // on it.
            s.fingers.push_back(Finger{e.finger, e.position, e.position, true, false, false});
            return true;
        case Kind::TouchMove:
            if (Finger* f = FindFinger(e.finger); f && !f->ended) f->position = e.position;
            return true;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            if (Finger* f = FindFinger(e.finger); f && !f->ended) {
                // With a down and an up of finger 1 in one batch, the first frame sets `began` and
                // refuses the up; the second clears `began`, accepts the up and reports Ended; the
                // third erases the finger.
                if (f->began) return false;
                f->ended = true;
                f->canceled = e.kind == Kind::TouchCancel;
            }
            return true;
        case Kind::MouseMove:
            s.mousePosition = e.position;
            s.mouseUsed = true;
            return true;
        case Kind::MouseDown:
            s.mouseUsed = true;
            if (s.mouseHeld) return true;
            // A press after a release in the same frame waits, as does a release after a press, so
            // mouseDown and mouseUp are never both set.
            if (s.mouseUp) return false;
            s.mouseHeld = s.mouseDown = true;
            return true;
        case Kind::MouseUp:
            if (!s.mouseHeld) return true;
            if (s.mouseDown) return false;
            s.mouseHeld = false;
            s.mouseUp = true;
            return true;
        case Kind::KeyDown:
            // A repeated down of a held key is swallowed, so keysDown shows the first press and
            // not the repeats.
            if (s.keysHeld.contains(e.key)) return true;
            if (s.keysUp.contains(e.key)) return false;
            s.keysHeld.insert(e.key);
            s.keysDown.insert(e.key);
            return true;
        case Kind::KeyUp:
            if (!s.keysHeld.contains(e.key)) return true;
            if (s.keysDown.contains(e.key)) return false;
            s.keysHeld.erase(e.key);
            s.keysUp.insert(e.key);
            return true;
        case Kind::Type:
            // Text and scrolling add up within the frame and never have to wait.
            s.typed += e.text;
            return true;
        case Kind::Scroll:
            s.scroll += e.amount;
            return true;
    }
    return true;
}

// Which finger, key or the mouse an event belongs to.
long long SourceOf(const DeviceEvent& e) {
    // The ids must not overlap: finger ids are ints, far below 2^40, keys start at 2^40, and text,
    // mouse and scroll take 2, 3 and 4 times 2^40.
    switch (e.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel:
            return e.finger;
        case Kind::KeyDown:
        case Kind::KeyUp:
            return (1LL << 40) + static_cast<long long>(e.key);
        case Kind::Type:
            return 2LL << 40;
        case Kind::Scroll:
            return 4LL << 40;
        default:
            // Moves share this id with the button, so a move fed after a waiting release waits too
            // and cannot shift the position before the release is seen.
            return 3LL << 40;
    }
}

constexpr std::string_view SCROLL_AXIS = "Mouse ScrollWheel";

// Logs a name that is not set up, once, so a mistyped name asked every frame is told once.
void TellUnknown(const char* what, std::string_view name) {
    State& s = TheState();
    // `second` is true only on first insertion. The prefix keeps a button and an axis of the same
    // name apart, and Reset forgets them all.
    if (s.unknownNamesTold.emplace(std::string(what) + ":" + std::string(name)).second)
        log::Error(std::string("Input ") + what + " \"" + std::string(name) + "\" is not set up");
}

// One reading of a named button; an unknown name reads false.
template <class Read>
bool ReadButton(std::string_view name, Read read) {
    Key key = Input::ButtonKey(name);
    if (key == Key::None) {
        TellUnknown("button", name);
        return false;
    }
    return read(key);
}

}  // namespace

void Input::BeginFrame() {
    State& s = TheState();
    // This must come before the queue is applied: a waiting press of the same finger id is
    // accepted only once the ended entry is gone.
    std::erase_if(s.fingers, [](const Finger& f) { return f.ended; });
    if (s.pointerFinger && !FindFinger(*s.pointerFinger)) s.pointerFinger.reset();
    for (Finger& f : s.fingers) {
        f.previous = f.position;
        // Apply refuses a lift while `began` is set, so clearing it here lets a held-back lift
        // through.
        f.began = false;
    }
    s.mouseDown = s.mouseUp = false;
    s.keysDown.clear();
    s.keysUp.clear();
    s.typed.clear();
    s.scroll = 0;

    // An event that has to wait holds back the later events of its finger, mouse or key, so
    // each keeps its order; the others go on.
    std::vector<DeviceEvent> waiting;
    std::set<long long> held;
    for (DeviceEvent& e : s.queue) {
        long long source = SourceOf(e);
        // Once a source is held, Apply is not even tried for its later events. Of down, up, down
        // for one key, the frame takes the first down and keeps the other two in order.
        if (held.contains(source) || !Apply(e)) {
            held.insert(source);
            waiting.push_back(std::move(e));
        }
    }
    s.queue = std::move(waiting);

    s.touches.clear();
    for (const Finger& f : s.fingers) {
        Touch t;
        t.fingerId = f.fingerId;
        t.position = f.position;
        // A finger may go down at (10, 10) and move to (15, 10) in one frame: it shows at (15, 10)
        // with a zero delta.
        t.deltaPosition = f.began ? Vector2::Zero() : f.position - f.previous;
        if (f.ended)
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        else if (f.began)
            t.phase = TouchPhase::Began;
        else
            t.phase = f.position == f.previous ? TouchPhase::Stationary : TouchPhase::Moved;
        s.touches.push_back(t);
    }

    const bool wasHeld = s.pointerHeld;
    if (simulatePointerWithTouches && !s.touches.empty()) {
        Finger* lead = s.pointerFinger ? FindFinger(*s.pointerFinger) : nullptr;
        if (!lead) {
            // If finger 2 goes down while finger 1 leads, it loses mayLead and is not picked when
            // 1 lifts. A finger 3 that lands in the frame of that lift keeps it and is picked one
            // frame later, when finger 1 is erased.
            auto next = std::find_if(s.fingers.begin(), s.fingers.end(),
                                     [](const Finger& f) { return f.mayLead && !f.ended; });
            if (next != s.fingers.end()) {
                lead = &*next;
                s.pointerFinger = lead->fingerId;
            }
        }
        // With no finger on it the pointer stays up where it was: a finger that is already
        // down (the other thumb) never presses it.
        if (lead) s.pointerPosition = lead->position;
        // An ended lead still sets the position but no longer holds, which yields pointerUp in
        // that frame.
        s.pointerHeld = lead && !lead->ended;
    } else {
        // The mouse also drives the pointer while simulation is on but no touch is listed.
        s.pointerPosition = s.mousePosition;
        s.pointerHeld = s.mouseHeld;
    }
    // A finger that goes down in the frame the pointer's finger lifts may still take it over.
    if (s.pointerHeld || !simulatePointerWithTouches)
        for (Finger& f : s.fingers) f.mayLead = false;
    s.pointerDown = s.pointerHeld && !wasHeld;
    s.pointerUp = !s.pointerHeld && wasHeld;

    PointerDispatch::Process();
}

void Input::Reset() {
    // The host is kept because its hooks are still installed; losing it would make Attach add them
    // a second time. simulatePointerWithTouches lies outside State and is left as it is.
    Host* host = TheState().host;
    TheState() = State{};
    TheState().host = host;
}

// The reference is to the live list, which the next BeginFrame or Reset rewrites; copy what must
// last longer.
const std::vector<Touch>& Input::Touches() {
    return TheState().touches;
}
bool Input::GetPointer() {
    return TheState().pointerHeld;
}
bool Input::GetPointerDown() {
    return TheState().pointerDown;
}
bool Input::GetPointerUp() {
    return TheState().pointerUp;
}
Vector2 Input::PointerPosition() {
    return TheState().pointerPosition;
}
bool Input::GetKey(Key key) {
    return TheState().keysHeld.contains(key);
}
bool Input::GetKeyDown(Key key) {
    return TheState().keysDown.contains(key);
}
bool Input::GetKeyUp(Key key) {
    return TheState().keysUp.contains(key);
}
const std::string& Input::TypedText() {
    return TheState().typed;
}
float Input::GetAxis(std::string_view name) {
    if (name == SCROLL_AXIS) return TheState().scroll;
    TellUnknown("axis", name);
    return 0;
}
void Input::HookIn() {
    Attach();
}

Key Input::ButtonKey(std::string_view name) {
    return name == "Jump" ? Key::Space : Key::None;
}
bool Input::GetButton(std::string_view name) {
    return ReadButton(name, GetKey);
}
bool Input::GetButtonDown(std::string_view name) {
    return ReadButton(name, GetKeyDown);
}
bool Input::GetButtonUp(std::string_view name) {
    return ReadButton(name, GetKeyUp);
}
Vector2 Input::MousePosition() {
    return TheState().mousePosition;
}
bool Input::GetMouse() {
    return TheState().mouseHeld;
}
bool Input::GetMouseDown() {
    return TheState().mouseDown;
}
bool Input::GetMouseUp() {
    return TheState().mouseUp;
}
bool Input::MouseUsed() {
    return TheState().mouseUsed;
}

void Input::TouchDown(int fingerId, Vector2 position) {
    Queue(Kind::TouchDown, fingerId, position);
}
void Input::TouchMove(int fingerId, Vector2 position) {
    Queue(Kind::TouchMove, fingerId, position);
}
void Input::TouchUp(int fingerId) {
    Queue(Kind::TouchUp, fingerId);
}
void Input::TouchCancel(int fingerId) {
    Queue(Kind::TouchCancel, fingerId);
}
void Input::MouseMove(Vector2 position) {
    Queue(Kind::MouseMove, 0, position);
}
void Input::MouseDown() {
    Queue(Kind::MouseDown);
}
void Input::MouseUp() {
    Queue(Kind::MouseUp);
}
void Input::KeyDown(Key key) {
    Queue(Kind::KeyDown, 0, {}, key);
}
void Input::KeyUp(Key key) {
    Queue(Kind::KeyUp, 0, {}, key);
}
void Input::Type(std::string_view text) {
    // The text is copied, since the caller's view may be gone by the time the next frame reads it.
    Queue(Kind::Type, 0, {}, Key::None, std::string(text));
}
void Input::Scroll(float notches) {
    if (!std::isfinite(notches)) return;  // one bad reading would poison every sum after it
    Attach();
    TheState().queue.push_back(DeviceEvent{Kind::Scroll, 0, {}, Key::None, {}, notches});
}

CursorLockMode Cursor::LockState() {
    return TheState().cursorLock;
}
void Cursor::SetLockState(CursorLockMode mode) {
    // Attaching makes sure the shutdown hook resets the cursor, so the setting does not carry over
    // into the next host.
    Attach();
    TheState().cursorLock = mode;
}
bool Cursor::Visible() {
    return TheState().cursorVisible;
}
void Cursor::SetVisible(bool visible) {
    Attach();
    TheState().cursorVisible = visible;
}

}  // namespace host
