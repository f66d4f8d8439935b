#include "host/physics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace host::geometry {

namespace {

// A sweep ends once the gap is within this of the one asked for.
constexpr float TOLERANCE = 1e-4f;
constexpr int MAX_STEPS = 32;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

struct Segment {
    Vector3 a, b;
};

Segment CoreOf(const WorldShape& shape) {
    if (shape.kind == WorldShape::Kind::Capsule) return {shape.ends[0], shape.ends[1]};
    return {shape.center, shape.center};
}

// The nearest points of two segments.
void ClosestOnSegments(const Segment& one, const Segment& two, Vector3& onOne, Vector3& onTwo) {
    Vector3 d1 = one.b - one.a, d2 = two.b - two.a, r = one.a - two.a;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    constexpr float EPS = 1e-12f;
    float s = 0, t = 0;
    if (a <= EPS && e > EPS) {
        t = Clamp01(f / e);
    } else if (a > EPS) {
        float c = Vector3::Dot(d1, r);
        if (e <= EPS) {
            s = Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments: any point of the first will do as a start.
            s = denom > 1e-9f * a * e ? Clamp01((b * f - c * e) / denom) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    onOne = one.a + d1 * s;
    onTwo = two.a + d2 * t;
}

Vector3 LocalIn(const WorldShape& box, Vector3 p) {
    Vector3 offset = p - box.center;
    return {Vector3::Dot(offset, box.axes[0]), Vector3::Dot(offset, box.axes[1]),
            Vector3::Dot(offset, box.axes[2])};
}

Vector3 ClosestOnBox(const WorldShape& box, Vector3 p) {
    Vector3 local = LocalIn(box, p);
    return box.center + box.axes[0] * std::clamp(local.x, -box.halfExtents.x, box.halfExtents.x) +
           box.axes[1] * std::clamp(local.y, -box.halfExtents.y, box.halfExtents.y) +
           box.axes[2] * std::clamp(local.z, -box.halfExtents.z, box.halfExtents.z);
}

// The point of the segment nearest the box. The squared distance to a box is convex along a
// segment, so a golden-section search finds its least value.
Vector3 ClosestOfSegmentToBox(const Segment& segment, const WorldShape& box) {
    Vector3 along = segment.b - segment.a;
    if (Vector3::Dot(along, along) < 1e-12f) return segment.a;
    auto cost = [&](float s) {
        Vector3 p = segment.a + along * s;
        Vector3 d = p - ClosestOnBox(box, p);
        return Vector3::Dot(d, d);
    };
    constexpr float RATIO = 0.6180339887f;
    float low = 0, high = 1;
    float x1 = high - RATIO * (high - low), x2 = low + RATIO * (high - low);
    float f1 = cost(x1), f2 = cost(x2);
    for (int i = 0; i < 48 && high - low > 1e-7f; ++i) {
        if (f1 <= f2) {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - RATIO * (high - low);
            f1 = cost(x1);
        } else {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + RATIO * (high - low);
            f2 = cost(x2);
        }
    }
    // The ends are candidates of their own: the search only narrows towards them.
    float best = (low + high) / 2;
    float bestCost = cost(best);
    for (float end : {0.0f, 1.0f})
        if (float c = cost(end); c < bestCost) {
            best = end;
            bestCost = c;
        }
    return segment.a + along * best;
}

// The outward face normal of the box face that `p` lies furthest beyond (or least inside).
Vector3 FaceNormal(const WorldShape& box, Vector3 p, float* depth = nullptr) {
    Vector3 local = LocalIn(box, p);
    const float l[3] = {local.x, local.y, local.z};
    const float h[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    int face = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(l[i]) - h[i] > std::abs(l[face]) - h[face]) face = i;
    if (depth) *depth = h[face] - std::abs(l[face]);
    return l[face] < 0 ? -box.axes[face] : box.axes[face];
}

Separation AgainstBox(const Segment& core, float radius, const WorldShape& box) {
    Vector3 p = ClosestOfSegmentToBox(core, box);
    Vector3 q = ClosestOnBox(box, p);
    float apart = Vector3::Distance(p, q);
    Separation s;
    if (apart > 0) {
        s.distance = apart - radius;
        // Right at the surface the difference is all rounding: the face says more.
        s.normal = apart > 1e-3f ? (p - q) / apart : FaceNormal(box, p);
        s.point = q;
        return s;
    }
    // The core is inside: out through the nearest face.
    float depth = 0;
    s.normal = FaceNormal(box, p, &depth);
    s.distance = -depth - radius;
    s.point = p + s.normal * depth;
    return s;
}

}  // namespace

Separation Separate(const WorldShape& mover, const WorldShape& target) {
    Segment core = CoreOf(mover);
    if (target.kind == WorldShape::Kind::Box) return AgainstBox(core, mover.radius, target);
    Vector3 onMover, onTarget;
    ClosestOnSegments(core, CoreOf(target), onMover, onTarget);
    float apart = Vector3::Distance(onMover, onTarget);
    Separation s;
    s.distance = apart - mover.radius - target.radius;
    s.normal = apart > 1e-6f ? (onMover - onTarget) / apart : Vector3::Up();
    s.point = onTarget + s.normal * target.radius;
    return s;
}

std::optional<SweepHit> Sweep(const WorldShape& mover, Vector3 direction, float maxDistance,
                              const WorldShape& target, float gap, StartContact start) {
    // Far from the line swept: nothing to do.
    float reach = BoundingRadius(mover) + BoundingRadius(target) + gap + TOLERANCE;
    float along = std::clamp(Vector3::Dot(target.center - mover.center, direction), 0.0f, maxDistance);
    if (Vector3::Distance(mover.center + direction * along, target.center) > reach) return std::nullopt;

    Separation s = Separate(mover, target);
    if (start == StartContact::Ignore) {
        if (s.distance <= 0) return std::nullopt;
    } else if (s.distance <= gap + TOLERANCE) {
        if (Vector3::Dot(direction, s.normal) < 0) return SweepHit{0, s.normal, s.point};
        return std::nullopt;
    }
    float travelled = 0;
    for (int step = 0; step < MAX_STEPS; ++step) {
        float closing = -Vector3::Dot(direction, s.normal);
        if (closing <= 1e-6f) return std::nullopt;  // heading past: the gap only grows from here
        travelled += (s.distance - gap) / closing;
        if (travelled > maxDistance) return std::nullopt;
        s = Separate(Translated(mover, direction * travelled), target);
        if (s.distance - gap <= TOLERANCE) return SweepHit{travelled, s.normal, s.point};
    }
    return std::nullopt;  // grazing: it never quite comes within the gap
}

WorldShape Translated(WorldShape shape, Vector3 offset) {
    shape.center += offset;
    shape.ends[0] += offset;
    shape.ends[1] += offset;
    return shape;
}

float BoundingRadius(const WorldShape& shape) {
    switch (shape.kind) {
        case WorldShape::Kind::Box:
            return shape.halfExtents.Length();
        case WorldShape::Kind::Sphere:
            return shape.radius;
        case WorldShape::Kind::Capsule:
            return Vector3::Distance(shape.ends[0], shape.ends[1]) / 2 + shape.radius;
    }
    return 0;
}

}  // namespace host::geometry
