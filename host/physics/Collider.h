#pragma once
// Colliders: the shapes physics tests for contact. A collider lies on its object's layer and
// moves with its object's transform. A trigger collider only reports what enters and leaves it
// (host/physics/Physics.h); solid ones block character controllers (host/physics/
// CharacterController.h). Ray and sphere casts see both, as asked.
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

class Rigidbody;

// A box, a sphere or a capsule in world space, for overlap tests and casts.
struct WorldShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};  // unit, box only
    Vector3 halfExtents;                                                      // box only
    float radius = 0;                                                         // sphere and capsule
    Vector3 ends[2];  // capsule only: the centres of its two end spheres (equal for a short one)
};

class Collider : public Behaviour {
public:
    bool isTrigger = false;
    Vector3 center;  // in the object's own space

    void OnEnabled() override;
    void OnDisabled() override;

    // Its place in the world now.
    virtual WorldShape Shape() const = 0;
    Vector3 WorldCenter() const { return Shape().center; }
    // The body it moves with: on its object or the nearest parent, or nothing (static).
    Rigidbody* AttachedRigidbody() const;
};

class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::One();

    WorldShape Shape() const override;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("isTrigger", &BoxCollider::isTrigger),
                               json::Field("center", &BoxCollider::center),
                               json::Field("size", &BoxCollider::size));
    }
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    // The radius grows with the largest scale of the object.
    WorldShape Shape() const override;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("isTrigger", &SphereCollider::isTrigger),
                               json::Field("center", &SphereCollider::center),
                               json::Field("radius", &SphereCollider::radius));
    }
};

// A cylinder with rounded ends along one of the object's axes (0 x, 1 y, 2 z). The height counts
// the ends; a height below twice the radius leaves a sphere.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    // The height grows with the object's scale along the axis, the radius with the larger of the
    // two other scales.
    WorldShape Shape() const override;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("isTrigger", &CapsuleCollider::isTrigger),
                               json::Field("center", &CapsuleCollider::center),
                               json::Field("radius", &CapsuleCollider::radius),
                               json::Field("height", &CapsuleCollider::height),
                               json::Field("direction", &CapsuleCollider::direction));
    }
};

// A capsule in world units, standing along `axis` (unit).
WorldShape MakeCapsule(Vector3 worldCenter, Vector3 axis, float radius, float height);

}  // namespace host
