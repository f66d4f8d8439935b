/*
 * Keeps a host's collider list, reports trigger overlaps that begin or end, and answers ray and
 * sphere casts. PhysicsWorld holds the shared state, and its constructor hooks Step into the
 * host's physics phase. Add, Remove and AddMover edit its lists; Step then applies the moves,
 * takes each collider's shape once, and compares the new contacts with the previous step's to
 * decide whom to tell. Casts walk the same collider list through ForEachCollider, so its order
 * also settles ties between equally near hits.
 */
#include "host/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "host/core/Host.h"
#include "host/core/HostScoped.h"
#include "host/physics/CharacterController.h"
#include "host/physics/Geometry.h"
#include "host/physics/Rigidbody.h"

namespace host {

namespace {

struct Contact {
    Ref<Collider> a, b;  // in the order the colliders were enabled
};

struct PhysicsWorld {
    std::vector<Ref<Collider>> colliders;  // enabled colliders, in the order they were enabled
    std::vector<Ref<Rigidbody>> movers;    // bodies with a move asked
    std::vector<Contact> contacts;         // trigger pairs that overlapped at the last step
    Vector3 gravity{0, -9.81f, 0};
    // Each step's working lists, kept so a step where nothing changes allocates nothing.
    std::vector<Ref<Rigidbody>> moving;
    std::vector<Collider*> live;
    std::vector<WorldShape> shapes;
    std::vector<const Component*> carriers;
    std::vector<Contact> before, now;

    PhysicsWorld() {
        // The hook looks the world up on each call instead of capturing `this`, so it holds no
        // pointer that could outlive the world.
        Host::Current().AddPhysicsHook([] {
            if (auto* world = HostScoped<PhysicsWorld>::Peek()) world->Step();
        });
    }

    // What moves the collider: the nearest body or character controller on its object or a
    // parent, or nothing (static).
    static const Component* CarrierOf(const Collider& collider) {
        // Walks from the collider's own object upwards and stops at the first carrier, so a body
        // on a child hides one on its parent. On one object a body wins over a controller. Pairs
        // compares the result by address.
        for (const Object* o = &collider.GetObject(); o; o = o->Parent()) {
            if (auto* body = o->GetComponent<Rigidbody>()) return body;
            if (auto* controller = o->GetComponent<CharacterController>()) return controller;
        }
        return nullptr;
    }

    static bool Pairs(Collider& a, const Component* carrierA, Collider& b, const Component* carrierB) {
        if (!a.isTrigger && !b.isTrigger) return false;
        if (!carrierA && !carrierB) return false;  // two static shapes never meet
        return carrierA != carrierB;
    }

    static void Tell(Collider& on, Collider& other, bool enter) {
        // Over a copy: a behaviour may add or remove components while it hears of the contact.
        auto behaviours = on.GetObject().GetComponents<Behaviour>();
        for (Behaviour* b : behaviours) {
            if (!b->IsAlive() || !b->IsActiveAndEnabled() || !other.IsAlive()) continue;
            if (enter)
                b->OnTriggerEnter(other);
            else
                b->OnTriggerExit(other);
        }
    }

    // Moves come first so that the shapes are read at their new places. No behaviour is told
    // anything until all contacts are found and stored, so what a behaviour does in response
    // cannot change which pairs this step found.
    void Step() {
        moving.swap(movers);  // moves asked while these apply wait for the next step
        for (auto& body : moving)
            if (body) body->ApplyMoves();
        moving.clear();

        std::erase_if(colliders, [](const Ref<Collider>& c) { return !c || !c->IsActiveAndEnabled(); });
        live.clear();
        shapes.clear();
        carriers.clear();
        // `live`, `shapes` and `carriers` share one index per collider. The raw pointers in `live`
        // serve only until the pairs are found; `now` holds Refs, because the calls below may
        // destroy colliders.
        for (auto& c : colliders) {
            live.push_back(c.Get());
            shapes.push_back(c->Shape());
            carriers.push_back(CarrierOf(*c));
        }

        now.clear();
        for (size_t i = 0; i < live.size(); ++i)
            for (size_t j = i + 1; j < live.size(); ++j)
                if (Pairs(*live[i], carriers[i], *live[j], carriers[j]) &&
                    Physics::Overlap(shapes[i], shapes[j]))
                    now.push_back({live[i], live[j]});

        // Comparing a with a and b with b is enough because i < j puts the earlier collider first,
        // and erasing or appending keeps the order of the others.
        auto has = [](const std::vector<Contact>& list, const Contact& c) {
            return std::any_of(list.begin(), list.end(),
                               [&](const Contact& o) { return o.a == c.a && o.b == c.b; });
        };
        // `before` takes the last step's contacts and `contacts` this step's, ahead of any call.
        // With last {AB, AC} and now {AC, AD}, AB gets an exit, AC nothing and AD an enter.
        before.swap(contacts);
        contacts = now;
        for (auto& c : before) {
            if (!c.a || !c.b || !c.a->IsActiveAndEnabled() || !c.b->IsActiveAndEnabled()) continue;
            if (has(now, c)) continue;
            Tell(*c.a, *c.b, false);
            // Checked again because the first Tell may have destroyed either collider.
            if (c.a && c.b) Tell(*c.b, *c.a, false);
        }
        for (auto& c : now) {
            if (has(before, c) || !c.a || !c.b) continue;
            Tell(*c.a, *c.b, true);
            if (c.a && c.b) Tell(*c.b, *c.a, true);
        }
        before.clear();
    }
};

// Half the box's extent along `axis`.
float Reach(const WorldShape& box, Vector3 axis) {
    // Sums what each box axis adds along `axis`. A cube with half extents 0.5, turned 45 degrees
    // about z, reaches 0.5 * 0.707 twice along world x, about 0.707.
    return box.halfExtents.x * std::abs(Vector3::Dot(box.axes[0], axis)) +
           box.halfExtents.y * std::abs(Vector3::Dot(box.axes[1], axis)) +
           box.halfExtents.z * std::abs(Vector3::Dot(box.axes[2], axis));
}

// Two boxes are apart exactly when some axis separates their projections, so one gap ends the test
// and overlap needs every axis to fail. There are at most 3 + 3 + 9 = 15 axes.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    // Separating axes: the faces of each box and the cross products of their edges.
    std::array<Vector3, 15> axes;
    size_t count = 0;
    for (int i = 0; i < 3; ++i) {
        axes[count++] = a.axes[i];
        axes[count++] = b.axes[i];
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Vector3 cross = Vector3::Cross(a.axes[i], b.axes[j]);
            // Parallel edges add nothing that the face axes have not tested.
            if (cross.Length() > 1e-5f) axes[count++] = cross.Normalized();
        }
    Vector3 between = b.center - a.center;
    for (size_t k = 0; k < count; ++k)
        if (std::abs(Vector3::Dot(between, axes[k])) > Reach(a, axes[k]) + Reach(b, axes[k]) + 1e-5f)
            return false;
    return true;
}

// Clamping the centre's offset to the half extents gives the box point nearest the sphere. A
// centre inside the box is its own nearest point, at distance 0, so it overlaps whatever the
// radius.
bool SphereBox(const WorldShape& sphere, const WorldShape& box) {
    Vector3 offset = sphere.center - box.center;
    Vector3 closest = box.center;
    const float half[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    for (int i = 0; i < 3; ++i)
        closest += box.axes[i] * Clamp(Vector3::Dot(offset, box.axes[i]), -half[i], half[i]);
    return Vector3::Distance(sphere.center, closest) <= sphere.radius + 1e-5f;
}

std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance, int layerMask,
                               QueryTriggers triggers) {
    std::optional<RaycastHit> nearest;
    // Sweep needs a unit direction, so a zero one is turned away here. Writing the test as
    // !(maxDistance >= 0) also rejects NaN, which `maxDistance < 0` would let through.
    if (ray.direction.Length() < 0.5f || !(maxDistance >= 0)) return nearest;
    WorldShape mover;
    mover.kind = WorldShape::Kind::Sphere;
    mover.center = ray.origin;
    mover.radius = radius;
    Physics::ForEachCollider([&](Collider& c) {
        if (triggers == QueryTriggers::Ignore && c.isTrigger) return;
        const int layer = c.GetObject().layer;
        // The range check comes first because shifting by a negative count or by 32 is undefined.
        // Layer 5 with mask 32 gives (32 >> 5) & 1 = 1 and is seen; a layer outside 0 to 31 is not
        // hit even with ALL_LAYERS.
        if (layer < 0 || layer >= 32 || !((static_cast<unsigned>(layerMask) >> layer) & 1u)) return;
        // Each hit shortens the search: after one at 4 units, Sweep gives up on anything beyond 4.
        // The strict comparison below keeps the earlier collider on a tie.
        float limit = nearest ? nearest->distance : maxDistance;
        auto hit = geometry::Sweep(mover, ray.direction, limit, c.Shape(), 0, geometry::StartContact::Ignore);
        if (hit && (!nearest || hit->distance < nearest->distance))
            nearest = RaycastHit{&c, hit->point, hit->normal, hit->distance};
    });
    return nearest;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           QueryTriggers triggers) {
    return Cast(ray, 0, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                                              QueryTriggers triggers) {
    // A negative radius counts by its size: -0.5 sweeps a sphere of 0.5.
    return Cast(ray, std::abs(radius), maxDistance, layerMask, triggers);
}

Vector3 Physics::Gravity() {
    return HostScoped<PhysicsWorld>::Get().gravity;
}

void Physics::SetGravity(Vector3 gravity) {
    HostScoped<PhysicsWorld>::Get().gravity = gravity;
}

void Physics::ForEachCollider(const std::function<void(Collider&)>& visit) {
    auto* world = HostScoped<PhysicsWorld>::Peek();
    if (!world) return;
    // By index and re-checked: a visitor may enable or disable colliders.
    for (size_t i = 0; i < world->colliders.size(); ++i) {
        Collider* c = world->colliders[i].Get();
        if (c && c->IsActiveAndEnabled()) visit(*c);
    }
}

bool Physics::Overlap(const WorldShape& a, const WorldShape& b) {
    using Kind = WorldShape::Kind;
    // Separate takes only a sphere or capsule as its mover, so the capsule goes first, whichever
    // side it came on. Past these two lines only spheres and boxes remain.
    if (a.kind == Kind::Capsule) return geometry::Separate(a, b).distance <= 1e-5f;
    if (b.kind == Kind::Capsule) return geometry::Separate(b, a).distance <= 1e-5f;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere)
        return Vector3::Distance(a.center, b.center) <= a.radius + b.radius + 1e-5f;
    if (a.kind == Kind::Sphere) return SphereBox(a, b);
    if (b.kind == Kind::Sphere) return SphereBox(b, a);
    return BoxBox(a, b);
}

void Physics::Add(Collider& collider) {
    auto& world = HostScoped<PhysicsWorld>::Get();
    // A collider already listed keeps its place, so it is never paired with itself or visited
    // twice.
    for (auto& c : world.colliders)
        if (c == &collider) return;
    world.colliders.emplace_back(&collider);
}

void Physics::Remove(Collider& collider) {
    if (auto* world = HostScoped<PhysicsWorld>::Peek())
        std::erase_if(world->colliders, [&](const Ref<Collider>& c) { return !c || c == &collider; });
}

void Physics::AddMover(Rigidbody& body) {
    auto& world = HostScoped<PhysicsWorld>::Get();
    for (auto& b : world.movers)
        if (b == &body) return;
    world.movers.emplace_back(&body);
}

}  // namespace host
