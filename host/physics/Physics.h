#pragma once
// The physics of the host, one pass per physics step, after every behaviour's physics step:
//   1. bodies apply the moves asked of them
//   2. each pair of enabled colliders of shown objects, at least one of them a trigger and at
//      least one of them moving (with a body, or a character controller, on its object or a
//      parent: two colliders that move with the same one never pair), is tested for overlap
//   3. a pair that overlaps now and did not before calls OnTriggerEnter, a pair that overlapped
//      before and no longer does calls OnTriggerExit, once, on the enabled behaviours of both
//      objects, each handed the other collider. A pair that loses a collider (destroyed, hidden,
//      disabled) is forgotten without an exit.
//
// Casts go from a ray's origin along it and see the enabled colliders of shown objects on the
// layers of the mask, triggers included unless told otherwise. The nearest hit wins (the first
// enabled of equal ones). A collider that the ray's origin (or the cast sphere, at its start)
// is inside of or touching is not hit.
//
// Bodies do not fall or spin here: gravity, forces and impulses are recorded on the body for
// whoever reads them (host/physics/Rigidbody.h), and world gravity is what a controller's owner
// applies to its moves.
#include <functional>
#include <limits>
#include <optional>

#include "host/core/Ray.h"
#include "host/physics/Collider.h"

namespace host {

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;       // on the collider's surface
    Vector3 normal;      // of that surface, unit
    float distance = 0;  // along the ray, from its origin (for a sphere cast: of the sphere's centre)
};

class Physics {
public:
    static constexpr int ALL_LAYERS = ~0;
    static constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();

    // Touching counts as overlapping.
    static bool Overlap(const WorldShape& a, const WorldShape& b);
    static bool Overlap(const Collider& a, const Collider& b) { return Overlap(a.Shape(), b.Shape()); }

    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = NO_LIMIT,
                                             int layerMask = ALL_LAYERS,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    // A sphere of `radius` moved from the ray's origin along it.
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = NO_LIMIT,
                                                int layerMask = ALL_LAYERS,
                                                QueryTriggers triggers = QueryTriggers::Collide);

    // World gravity, in units per second squared; (0, -9.81, 0) for each new host.
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    // Each enabled collider of a shown object, in the order they were enabled.
    static void ForEachCollider(const std::function<void(Collider&)>& visit);

private:
    friend class Collider;
    friend class Rigidbody;
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void AddMover(Rigidbody& body);
};

}  // namespace host
