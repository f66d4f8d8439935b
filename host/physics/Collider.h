#pragma once
// Colliders: the shapes physics tests for contact. A collider lies on its object's layer and
// moves with its object's transform. A trigger collider only reports what enters and leaves it
// (host/physics/Physics.h); solid ones will block movers once movers collide.
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

class Rigidbody;

// A box or a sphere in world space, for the overlap test.
struct WorldShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};  // unit, box only
    Vector3 halfExtents;                                                      // box only
    float radius = 0;                                                         // sphere only
};

class Collider : public Behaviour {
public:
    bool isTrigger = false;
    Vector3 center;  // in the object's own space

    void OnEnabled() override;
    void OnDisabled() override;

    // Its place in the world now.
    virtual WorldShape Shape() const = 0;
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

}  // namespace host
