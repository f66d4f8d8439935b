#pragma once
// The physics of the host, one pass per physics step, after every behaviour's physics step:
//   1. bodies apply the moves asked of them
//   2. each pair of enabled colliders of shown objects, at least one of them a trigger and at
//      least one of them moving with a body (two colliders of one body never pair), is tested
//      for overlap
//   3. a pair that overlaps now and did not before calls OnTriggerEnter, a pair that overlapped
//      before and no longer does calls OnTriggerExit, once, on the enabled behaviours of both
//      objects, each handed the other collider. A pair that loses a collider (destroyed, hidden,
//      disabled) is forgotten without an exit.
#include "host/physics/Collider.h"

namespace host {

class Physics {
public:
    // Touching counts as overlapping.
    static bool Overlap(const WorldShape& a, const WorldShape& b);
    static bool Overlap(const Collider& a, const Collider& b) { return Overlap(a.Shape(), b.Shape()); }

private:
    friend class Collider;
    friend class Rigidbody;
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void AddMover(Rigidbody& body);
};

}  // namespace host
