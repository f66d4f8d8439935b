#pragma once
// The tap on a collider: what calls Behaviour::OnTap.
//
// In the input phase of each frame, once a camera has been enabled:
// - When the primary pointer goes down, the pressed collider is the one picked at its position
//   (below); or none.
// - When it comes up, the collider picked at the release position is compared with the pressed
//   one. When they are the same collider (the same component: two colliders of one object are
//   two colliders), OnTap runs on every enabled behaviour of that collider's object. Either way
//   the press is spent: a tap is always one press and its own release.
// Picking at a screen point gives nothing when the point is over an interface element
// (Canvas::IsOverElement) or there is no main camera (Camera::Main); otherwise it is the
// nearest solid collider of a shown object, on any layer, that the ray from the main camera
// through the point hits within MAX_DISTANCE units. Trigger volumes are not seen, so a tap
// goes through them.
// So there is no tap for a press over the interface, a press on nothing (whatever the release
// hits), a release on another collider or over the interface, or a collider beyond MAX_DISTANCE.

namespace host {

class ColliderTap {
public:
    static constexpr float MAX_DISTANCE = 100;

    // Hooks the taps into the current host's input phase; once per host (cameras call it).
    static void Attach();
};

}  // namespace host
