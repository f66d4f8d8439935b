/*
 * Registers colliders with Physics while they are enabled and turns their local sizes into
 * world-space shapes. Each Shape call reads the transform afresh and caches nothing, so a shape is
 * only right for the moment it was asked for. Sizes are measured by sending points through the
 * transform and taking distances from the transformed centre, which brings in parent scales too.
 * Negative sizes count as positive.
 */
#include "host/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "host/physics/Physics.h"
#include "host/physics/Rigidbody.h"

namespace host {

void Collider::OnEnabled() {
    Physics::Add(*this);
}

void Collider::OnDisabled() {
    Physics::Remove(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    return GetObject().GetComponentInParent<Rigidbody>();
}

WorldShape BoxCollider::Shape() const {
    const Transform& t = GetTransform();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Box;
    shape.center = t.TransformPoint(center);
    const Vector3 local[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    const float half[3] = {size.x / 2, size.y / 2, size.z / 2};
    float extents[3];
    for (int i = 0; i < 3; ++i) {
        // Through the transform, so scales of the object and its parents stretch the box.
        Vector3 edge = t.TransformPoint(center + local[i] * std::abs(half[i])) - shape.center;
        extents[i] = edge.Length();
        // An axis flattened to nothing has no direction to normalize, so the rotation supplies one
        // and the division by zero is avoided.
        shape.axes[i] = extents[i] > 1e-6f ? edge / extents[i] : t.Rotation() * local[i];
    }
    shape.halfExtents = {extents[0], extents[1], extents[2]};
    return shape;
}

WorldShape SphereCollider::Shape() const {
    const Transform& t = GetTransform();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Sphere;
    shape.center = t.TransformPoint(center);
    // The largest stretch wins: scales of 1, 3 and 2 turn a radius of 0.5 into 1.5.
    float scale = 0;
    for (Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()})
        scale = std::max(scale, (t.TransformPoint(center + axis) - shape.center).Length());
    shape.radius = std::abs(radius) * scale;
    return shape;
}

WorldShape CapsuleCollider::Shape() const {
    const Transform& t = GetTransform();
    const Vector3 local[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    // Keeps a direction outside 0 to 2 from indexing past the local axes.
    const int along = std::clamp(direction, 0, 2);
    Vector3 worldCenter = t.TransformPoint(center);
    Vector3 axis = t.TransformPoint(center + local[along]) - worldCenter;
    float axisScale = axis.Length();
    float radiusScale = 0;
    for (int i = 0; i < 3; ++i)
        if (i != along)
            radiusScale = std::max(radiusScale, (t.TransformPoint(center + local[i]) - worldCenter).Length());
    Vector3 unit = axisScale > 1e-6f ? axis / axisScale : t.Rotation() * local[along];
    return MakeCapsule(worldCenter, unit, std::abs(radius) * radiusScale, std::abs(height) * axisScale);
}

WorldShape MakeCapsule(Vector3 worldCenter, Vector3 axis, float radius, float height) {
    WorldShape shape;
    shape.kind = WorldShape::Kind::Capsule;
    shape.center = worldCenter;
    shape.radius = radius;
    // Distance from the centre to each end sphere's centre: height 2 with radius 0.5 gives 0.5,
    // while height 0.5 would give -0.25 and is held at 0, so both ends coincide.
    float half = std::max(0.0f, height / 2 - radius);
    shape.ends[0] = worldCenter - axis * half;
    shape.ends[1] = worldCenter + axis * half;
    return shape;
}

HOST_COMPONENT(BoxCollider);
HOST_COMPONENT(SphereCollider);
HOST_COMPONENT(CapsuleCollider);

}  // namespace host
