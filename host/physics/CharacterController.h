#pragma once
// A character controller: an upright capsule that its owner moves with Move, stopping at solid
// colliders and sliding along them instead of passing through.
//
// Move(motion):
//   1. When the capsule overlaps a solid collider (placed there, or something moved into it),
//      it is pushed out first, through the nearest side of what it overlaps.
//   2. It then moves in three passes: up (the rising part of the motion, plus stepOffset when it
//      stood on the ground and goes across), across (the level part), and down (the falling
//      part, plus the lift of the first pass). Each pass goes until the capsule comes within SKIN
//      of a solid collider. Going up, it stops there. Going across, the part of the motion that
//      is left loses its share into that surface and goes on along it, up to MAX_SLIDES times;
//      a surface steeper than slopeLimit holds it back as a wall would, never lifting it. Going
//      down, ground no steeper than slopeLimit holds it where it lands (on the edge of a box no
//      higher than stepOffset above where it stood, the box's most upward face counts), and
//      steeper ground lets it slide. A surface it
//      already touches stops only motion into it.
//   3. When the lifted capsule comes down on ground too steep to stand on, the move is made
//      again without the lift: steps are walked onto, steep slopes are not climbed.
//   4. The flags say where it touched: Below on its lower rounded end (the ground), Above on
//      its upper end, Sides on its straight part. Grounded means Below in the last move.
//   5. OnControllerHit runs on the enabled behaviours of its own object, once per collider
//      touched, after the capsule has moved.
// Solid colliders are the enabled, non-trigger colliders of shown objects, other controllers
// included, except those of its own object and its children. The controller is itself a solid
// collider for casts and other controllers, and counts as a moving body for trigger volumes.
// Its size does not follow the object's scale or rotation.
#include <optional>
#include <tuple>
#include <vector>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/physics/Collider.h"
#include "host/physics/Geometry.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

class CharacterController;

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// One collider touched during a move.
struct ControllerHitInfo {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Vector3 point;          // on the collider's surface
    Vector3 normal;         // of that surface, unit
    Vector3 moveDirection;  // of the move, unit
    float moveLength = 0;   // of the whole move asked
};

class CharacterController : public Collider {
public:
    static constexpr float SKIN = 0.01f;  // the gap kept from what it touches
    static constexpr int MAX_SLIDES = 5;

    float radius = 0.5f;
    float height = 2;  // ends included
    float slopeLimit = 45;    // degrees: the steepest ground it walks up and stands on
    float stepOffset = 0.3f;  // the highest ledge it walks onto

    CollisionFlags Move(Vector3 motion);

    CollisionFlags Flags() const { return flags; }
    bool IsGrounded() const { return HasFlag(flags, CollisionFlags::Below); }
    // How far the last move went, per second of the step it was made in (the physics step
    // inside one, else the frame).
    Vector3 Velocity() const { return velocity; }

    WorldShape Shape() const override;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("center", &CharacterController::center),
                               json::Field("radius", &CharacterController::radius),
                               json::Field("height", &CharacterController::height),
                               json::Field("slopeLimit", &CharacterController::slopeLimit),
                               json::Field("stepOffset", &CharacterController::stepOffset));
    }

private:
    struct Touch {
        Ref<Collider> collider;
        Vector3 point, normal;
    };
    struct Contact {
        Collider* collider = nullptr;
        geometry::SweepHit hit;
    };

    bool IsSolidFor(const Collider& other) const;
    bool IsWalkable(Vector3 normal) const;
    void PushOut(WorldShape& shape) const;
    // The passes of a move; each records what it touched in the flags and in `touched`.
    // Rise: up by `distance`, of which `asked` is the move's own; returns how far it went.
    float Rise(WorldShape& shape, float distance, float asked, std::vector<Touch>& touched);
    // Across, or down; true when going down slid on ground too steep to stand on. Going down,
    // a box edge no higher than `ledgeTop` holds it when the box's top could be stood on.
    bool Slide(WorldShape& shape, Vector3 motion, bool down, std::vector<Touch>& touched, float ledgeTop = 0);
    std::optional<Contact> Nearest(const WorldShape& shape, Vector3 direction, float length) const;
    void Touched(std::vector<Touch>& touched, const Contact& contact);

    CollisionFlags flags = CollisionFlags::None;
    Vector3 velocity;
};

}  // namespace host
