#include "host/physics/CharacterController.h"

#include <algorithm>
#include <vector>

#include "host/core/Host.h"
#include "host/physics/Geometry.h"
#include "host/physics/Physics.h"

namespace host {

namespace {

// A contact normal this far off the horizontal is on a rounded end, not the straight part.
constexpr float END_CONTACT = 0.01f;

CollisionFlags Classify(Vector3 normal) {
    if (normal.y > END_CONTACT) return CollisionFlags::Below;
    if (normal.y < -END_CONTACT) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

// The normal of the surface a contact lies on. On the edge of a box that is its most upward
// face, so a capsule resting on the edge of a step stands on the step, not on a steep slope.
Vector3 FaceNormal(const WorldShape& target, Vector3 point, Vector3 contactNormal) {
    if (target.kind != WorldShape::Kind::Box) return contactNormal;
    const Vector3 offset = point - target.center;
    const float half[3] = {target.halfExtents.x, target.halfExtents.y, target.halfExtents.z};
    std::optional<Vector3> best;
    for (int i = 0; i < 3; ++i) {
        const float along = Vector3::Dot(offset, target.axes[i]);
        for (float side : {-1.0f, 1.0f}) {
            if (std::abs(along - side * half[i]) > 1e-3f) continue;
            const Vector3 normal = target.axes[i] * side;
            if (!best || normal.y > best->y) best = normal;
        }
    }
    return best ? *best : contactNormal;
}

}  // namespace

WorldShape CharacterController::Shape() const {
    return MakeCapsule(GetTransform().TransformPoint(center), Vector3::Up(), std::abs(radius),
                       std::abs(height));
}

bool CharacterController::IsSolidFor(const Collider& other) const {
    return &other != this && !other.isTrigger && !other.GetObject().IsChildOf(GetObject());
}

void CharacterController::PushOut(WorldShape& shape) const {
    // A few rounds: leaving one collider may put it into another.
    for (int round = 0; round < 4; ++round) {
        bool moved = false;
        Physics::ForEachCollider([&](Collider& other) {
            if (!IsSolidFor(other)) return;
            geometry::Separation s = geometry::Separate(shape, other.Shape());
            if (s.distance >= 0) return;
            shape = geometry::Translated(shape, s.normal * (SKIN - s.distance));
            moved = true;
        });
        if (!moved) return;
    }
}

bool CharacterController::IsWalkable(Vector3 normal) const {
    return normal.y >= std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * DEG2RAD) - 1e-5f;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    const bool wasGrounded = IsGrounded();
    const WorldShape start = Shape();
    WorldShape shape = start;
    PushOut(shape);

    std::vector<Touch> touched;
    // The highest edge of a box it may come down on and stand: a step it could have walked onto.
    const float ledgeTop =
        std::min(shape.ends[0].y, shape.ends[1].y) - shape.radius + std::max(stepOffset, 0.0f);
    const Vector3 across{motion.x, 0, motion.z};
    const float rise = std::max(motion.y, 0.0f), drop = std::max(-motion.y, 0.0f);
    // Stepping: lifted by the step offset before going across and put down again after, so a
    // ledge lower than that is walked onto; only from the ground and when going somewhere.
    const float lift = wasGrounded && across.Length() > 1e-6f ? std::max(stepOffset, 0.0f) : 0;
    // One try of the three passes from `shape`; true when it came down on ground too steep to
    // stand on.
    auto passes = [&](float lifted, WorldShape& moving) {
        touched.clear();
        flags = CollisionFlags::None;
        moving = shape;
        const float risen = Rise(moving, rise + lifted, rise, touched);
        Slide(moving, across, false, touched);
        return Slide(moving, Vector3::Up() * -(std::min(lifted, risen) + drop), true, touched, ledgeTop);
    };
    WorldShape end = shape;
    // A step that lands on steep ground was a climb up it: made again without the lift.
    if (passes(lift, end) && lift > 0) passes(0, end);

    Vector3 moved = end.center - start.center;
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + moved);
    Host& host = Host::Current();
    float dt = host.InPhysicsStep() ? host.FixedStep() : host.DeltaTime();
    velocity = dt > 0 ? moved / dt : Vector3::Zero();

    if (!touched.empty()) {
        Host::WalkGuard guard(host);
        const float moveLength = motion.Length();
        const Vector3 moveDirection = motion.Normalized();
        auto behaviours = GetObject().GetComponents<Behaviour>();
        for (const Touch& t : touched)
            for (Behaviour* b : behaviours) {
                if (!t.collider || !IsAlive() || !b->IsAlive() || !b->IsActiveAndEnabled()) continue;
                b->OnControllerHit(
                    ControllerHitInfo{this, t.collider.Get(), t.point, t.normal, moveDirection, moveLength});
            }
    }
    return flags;
}

float CharacterController::Rise(WorldShape& shape, float distance, float asked, std::vector<Touch>& touched) {
    if (distance < 1e-6f) return 0;
    auto nearest = Nearest(shape, Vector3::Up(), distance);
    if (!nearest) {
        shape = geometry::Translated(shape, Vector3::Up() * distance);
        return distance;
    }
    shape = geometry::Translated(shape, Vector3::Up() * nearest->hit.distance);
    // Only a ceiling that cuts the rise asked is touched; one that only cuts the lift is not.
    if (nearest->hit.distance < asked - 1e-5f) Touched(touched, *nearest);
    return nearest->hit.distance;
}

bool CharacterController::Slide(WorldShape& shape, Vector3 motion, bool down, std::vector<Touch>& touched,
                                float ledgeTop) {
    bool steep = false;
    Vector3 remaining = motion;
    for (int slide = 0; slide < MAX_SLIDES; ++slide) {
        float length = remaining.Length();
        if (length < 1e-6f) break;
        Vector3 direction = remaining / length;
        auto nearest = Nearest(shape, direction, length);
        if (!nearest) {
            shape = geometry::Translated(shape, remaining);
            break;
        }
        const geometry::SweepHit& hit = nearest->hit;
        shape = geometry::Translated(shape, direction * hit.distance);
        Touched(touched, *nearest);
        const Vector3 normal = hit.normal;
        remaining = direction * (length - hit.distance);
        if (down) {
            // Ground that can be stood on holds the capsule where it lands (the push to the
            // ground must not slide it down a slope), and so does the edge of a low enough
            // ledge; steeper ground lets it slide.
            if (IsWalkable(normal)) break;
            if (hit.point.y <= ledgeTop + 1e-4f &&
                IsWalkable(FaceNormal(nearest->collider->Shape(), hit.point, normal)))
                break;
            if (normal.y > END_CONTACT) steep = true;
        } else if (normal.y > END_CONTACT && !IsWalkable(normal)) {
            // Too steep to walk up: it holds the capsule back as a wall does, never lifts it.
            const Vector3 side = Vector3{normal.x, 0, normal.z}.Normalized();
            remaining -= side * std::min(Vector3::Dot(remaining, side), 0.0f);
            continue;
        }
        remaining -= normal * Vector3::Dot(remaining, normal);
    }
    return steep;
}

std::optional<CharacterController::Contact> CharacterController::Nearest(const WorldShape& shape,
                                                                         Vector3 direction,
                                                                         float length) const {
    std::optional<Contact> nearest;
    Physics::ForEachCollider([&](Collider& other) {
        if (!IsSolidFor(other)) return;
        float limit = nearest ? nearest->hit.distance : length;
        auto hit =
            geometry::Sweep(shape, direction, limit, other.Shape(), SKIN, geometry::StartContact::Block);
        if (hit && (!nearest || hit->distance < nearest->hit.distance)) nearest = Contact{&other, *hit};
    });
    return nearest;
}

void CharacterController::Touched(std::vector<Touch>& touched, const Contact& contact) {
    flags = flags | Classify(contact.hit.normal);
    if (std::none_of(touched.begin(), touched.end(),
                     [&](const Touch& t) { return t.collider == contact.collider; }))
        touched.push_back({contact.collider, contact.hit.point, contact.hit.normal});
}

HOST_COMPONENT(CharacterController);

}  // namespace host
