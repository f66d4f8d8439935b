#pragma once
// Distances and sweeps between world shapes, for the physics world and the character controller.
//
// Every shape is a core (a point, a segment or a box) grown by a radius. The distance between two
// convex shapes, one of them sliding along a line, is a convex function of how far it has slid,
// and its slope is the slide direction against the contact normal. A sweep therefore takes Newton
// steps from the start: each step lands at or before the first contact, so a sweep never passes
// through a shape, however far it goes in one call.
#include <optional>

#include "host/core/Math.h"
#include "host/physics/Collider.h"

namespace host::geometry {

struct Separation {
    // Between the two surfaces; below zero when they overlap (by about that much).
    float distance = 0;
    Vector3 normal;  // unit, from the target towards the mover
    Vector3 point;   // on the target's surface, nearest the mover
};

// `mover` is a sphere or a capsule; `target` any shape.
Separation Separate(const WorldShape& mover, const WorldShape& target);

struct SweepHit {
    float distance = 0;  // how far the mover slid
    Vector3 normal;
    Vector3 point;
};

enum class StartContact {
    Ignore,  // a target the mover already touches or overlaps is not hit (ray and sphere casts)
    Block,   // it is hit at distance 0 when the mover heads into it (the controller)
};

// Slides `mover` along `direction` (unit) up to `maxDistance` until its surface comes within
// `gap` of the target's.
std::optional<SweepHit> Sweep(const WorldShape& mover, Vector3 direction, float maxDistance,
                              const WorldShape& target, float gap, StartContact start);

WorldShape Translated(WorldShape shape, Vector3 offset);
// The radius about `center` that holds the whole shape.
float BoundingRadius(const WorldShape& shape);

}  // namespace host::geometry
