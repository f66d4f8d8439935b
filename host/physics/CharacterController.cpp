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

CollisionFlags CharacterController::Move(Vector3 motion) {
    const WorldShape start = Shape();
    WorldShape shape = start;
    PushOut(shape);

    struct Touch {
        Ref<Collider> collider;
        Vector3 point, normal;
    };
    std::vector<Touch> touched;
    flags = CollisionFlags::None;
    Vector3 remaining = motion;
    for (int slide = 0; slide < MAX_SLIDES; ++slide) {
        float length = remaining.Length();
        if (length < 1e-6f) break;
        Vector3 direction = remaining / length;
        std::optional<geometry::SweepHit> nearest;
        Collider* hitCollider = nullptr;
        Physics::ForEachCollider([&](Collider& other) {
            if (!IsSolidFor(other)) return;
            float limit = nearest ? nearest->distance : length;
            auto hit =
                geometry::Sweep(shape, direction, limit, other.Shape(), SKIN, geometry::StartContact::Block);
            if (hit && (!nearest || hit->distance < nearest->distance)) {
                nearest = hit;
                hitCollider = &other;
            }
        });
        if (!nearest) {
            shape = geometry::Translated(shape, remaining);
            break;
        }
        shape = geometry::Translated(shape, direction * nearest->distance);
        flags = flags | Classify(nearest->normal);
        if (std::none_of(touched.begin(), touched.end(),
                         [&](const Touch& t) { return t.collider == hitCollider; }))
            touched.push_back({hitCollider, nearest->point, nearest->normal});
        remaining = direction * (length - nearest->distance);
        remaining -= nearest->normal * Vector3::Dot(remaining, nearest->normal);
    }

    Vector3 moved = shape.center - start.center;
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

HOST_COMPONENT(CharacterController);

}  // namespace host
