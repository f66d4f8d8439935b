// Ray and sphere casts against the collider shapes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/core/Ray.h"
#include "host/physics/Physics.h"
#include "tests/host/physics/PhysicsFixture.h"

namespace {

using host::Physics;
using host::Quaternion;
using host::QueryTriggers;
using host::Ray;
using host::Vector3;
using physicstest::PhysicsTest;

// The shapes stand in separate columns along x, so a ray down z at x = 5, -5 or 10 can meet just
// the ball, the pillar or the turned box. Fog, Box and Far share the column at x = 0, which is
// where order, trigger and layer rules are tried. Moving a shape changes the distances in both
// tests below.
class CastTest : public PhysicsTest {
protected:
    // Everything stands 10 units down the z axis unless said otherwise.
    void SetUp() override {
        // Sizes are full extents: 2 across means 1 to each side of the centre.
        box = Box("Box", {0, 0, 10}, {2, 2, 2});  // near face at z = 9
        Sphere("Ball", {5, 0, 10}, 1);
        Capsule("Pillar", {-5, 0, 10}, 0.5f, 4);  // end spheres at y = -1.5 and 1.5
        // It spans z = 4.5 to 5.5, so a query that collides with triggers stops here before it
        // gets to the box.
        Box("Fog", {0, 0, 5}, {2, 2, 1}, true);   // a trigger volume in front of the box
        // Turned by 45 degrees, it points an edge at the origin side: that edge lies at z = 10 -
        // 1.414 = 8.586.
        Box("Turned", {10, 0, 10}, {2, 2, 2})->GetTransform().localRotation = Quaternion::Euler(0, 45, 0);
        // On its own layer, so a mask of 1 << 8 picks it out from behind the box. Its near face is
        // at z = 49.
        Box("Far", {0, 0, 50}, {2, 2, 2})->GetObject().layer = 8;
    }

    // Kept so that the ray test can hide the object and disable the collider.
    host::BoxCollider* box = nullptr;

    struct Expected {
        const char* collider;
        float distance;
        Vector3 point, normal;
    };

    // An empty `expected` stands for a miss. Otherwise name, distance, point and normal must all
    // agree, the numbers to within 0.001.
    static void Check(const std::string& what, const std::optional<host::RaycastHit>& hit,
                      const std::optional<Expected>& expected) {
        // The message reads through `hit`, which is fine only because gtest evaluates it on
        // failure, and failure here means that there is a hit.
        if (!expected) {
            EXPECT_FALSE(hit) << what << ": hit " << hit->collider->GetObject().name;
            return;
        }
        // The assertion leaves Check before an empty hit is read below. It returns from this
        // helper alone, so the caller goes on with its next case.
        ASSERT_TRUE(hit) << what;
        EXPECT_EQ(hit->collider->GetObject().name, expected->collider) << what;
        EXPECT_NEAR(hit->distance, expected->distance, 1e-3) << what;
        for (auto [got, want] :
             {std::pair{hit->point, expected->point}, std::pair{hit->normal, expected->normal}}) {
            EXPECT_NEAR(got.x, want.x, 1e-3) << what;
            EXPECT_NEAR(got.y, want.y, 1e-3) << what;
            EXPECT_NEAR(got.z, want.z, 1e-3) << what;
        }
    }
};

TEST_F(CastTest, RaysHitTheNearestColliderAtItsSurface) {
    // The sine and cosine of 45 degrees, for the normal of the turned box.
    constexpr float H = 0.70710678f;
    constexpr int ALL = Physics::ALL_LAYERS;
    constexpr float ANY = Physics::NO_LIMIT;
    struct Case {
        const char* what;
        Vector3 from, along;
        float maxDistance;
        int mask;
        QueryTriggers triggers;
        std::optional<Expected> expected;
    };
    // A collider that the ray starts inside, or on the surface of, is passed over: from z = 10 the
    // hit is Far, 49 - 10 = 39 away. The limit is inclusive, so 9 reaches the face at 9 and 8.99
    // does not. At y = 1.4 the ray still meets the pillar's straight side, which ends at 1.5, so
    // the normal has no upward part. The turned box is met at 10 - (1.4142 - 0.5) = 9.0858.
    const Case cases[] = {
        {"trigger first",
         {0, 0, 0},
         {0, 0, 1},
         ANY,
         ALL,
         QueryTriggers::Collide,
         Expected{"Fog", 4.5f, {0, 0, 4.5f}, {0, 0, -1}}},
        {"through the trigger",
         {0, 0, 0},
         {0, 0, 1},
         ANY,
         ALL,
         QueryTriggers::Ignore,
         Expected{"Box", 9, {0, 0, 9}, {0, 0, -1}}},
        {"just short", {0, 0, 0}, {0, 0, 1}, 8.99f, ALL, QueryTriggers::Ignore, std::nullopt},
        {"exactly as far",
         {0, 0, 0},
         {0, 0, 1},
         9,
         ALL,
         QueryTriggers::Ignore,
         Expected{"Box", 9, {0, 0, 9}, {0, 0, -1}}},
        {"direction need not be unit",
         {0, 0, 0},
         {0, 0, 7},
         ANY,
         ALL,
         QueryTriggers::Ignore,
         Expected{"Box", 9, {0, 0, 9}, {0, 0, -1}}},
        {"sphere head on",
         {5, 0, 0},
         {0, 0, 1},
         ANY,
         ALL,
         QueryTriggers::Collide,
         Expected{"Ball", 9, {5, 0, 9}, {0, 0, -1}}},
        // Half a radius up, the surface is sqrt(0.75) before the centre.
        {"sphere off centre",
         {5, 0.5f, 0},
         {0, 0, 1},
         ANY,
         ALL,
         QueryTriggers::Collide,
         Expected{"Ball", 10 - 0.8660254f, {5, 0.5f, 10 - 0.8660254f}, {0, 0.5f, -0.8660254f}}},
        {"sphere missed", {6.1f, 0, 0}, {0, 0, 1}, ANY, ALL, QueryTriggers::Collide, std::nullopt},
        {"capsule side",
         {-5, 1.4f, 0},
         {0, 0, 1},
         ANY,
         ALL,
         QueryTriggers::Collide,
         Expected{"Pillar", 9.5f, {-5, 1.4f, 9.5f}, {0, 0, -1}}},
        {"capsule top",
         {-5, 10, 10},
         {0, -1, 0},
         ANY,
         ALL,
         QueryTriggers::Collide,
         Expected{"Pillar", 8, {-5, 2, 10}, {0, 1, 0}}},
        // The face of the turned box a half unit right of its centre lies 0.914 before it.
        {"turned box",
         {10.5f, 0, 0},
         {0, 0, 1},
         ANY,
         ALL,
         QueryTriggers::Collide,
         Expected{"Turned", 9.0858f, {10.5f, 0, 9.0858f}, {H, 0, -H}}},
        {"from inside the box",
         {0, 0, 10},
         {0, 0, 1},
         ANY,
         ALL,
         QueryTriggers::Collide,
         Expected{"Far", 39, {0, 0, 49}, {0, 0, -1}}},
        {"from its surface outwards",
         {0, 0, 11},
         {0, 0, 1},
         ANY,
         ALL,
         QueryTriggers::Collide,
         Expected{"Far", 38, {0, 0, 49}, {0, 0, -1}}},
        {"only layer 8",
         {0, 0, 0},
         {0, 0, 1},
         ANY,
         1 << 8,
         QueryTriggers::Collide,
         Expected{"Far", 49, {0, 0, 49}, {0, 0, -1}}},
        {"no layer", {0, 0, 0}, {0, 0, 1}, ANY, 0, QueryTriggers::Collide, std::nullopt},
        {"away from everything", {0, 0, 0}, {0, 0, -1}, ANY, ALL, QueryTriggers::Collide, std::nullopt},
        {"no direction", {0, 0, 0}, {0, 0, 0}, ANY, ALL, QueryTriggers::Collide, std::nullopt},
    };
    // No step runs between SetUp and these casts: new colliders can be hit at once.
    for (const Case& c : cases)
        Check(c.what, Physics::Raycast(Ray(c.from, c.along), c.maxDistance, c.mask, c.triggers), c.expected);

    // Hidden objects and disabled colliders are not there.
    box->GetObject().SetActive(false);
    // The limit of 20 keeps Far, 49 away, out of reach, and triggers are ignored because of Fog.
    // With the box gone nothing is left to hit.
    Check("box hidden",
          Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 20, Physics::ALL_LAYERS, QueryTriggers::Ignore),
          std::nullopt);
    // The object comes back first, so the next miss can only be due to the disabled collider.
    box->GetObject().SetActive(true);
    box->SetEnabled(false);
    Check("collider disabled",
          Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 20, Physics::ALL_LAYERS, QueryTriggers::Ignore),
          std::nullopt);
}

// The distance is how far the sphere's centre travels before the first touch, while the point lies
// on the surface of the collider. Face on, that is 9 - 0.5 = 8.5 with the point still at z = 9.
TEST_F(CastTest, SphereCastsStopWhereTheSphereFirstTouches) {
    struct Case {
        const char* what;
        Vector3 from;
        float radius;
        std::optional<Expected> expected;
    };
    // For the caught edge the normal runs from the touching point to the sphere's centre: (0.3, 0,
    // -0.4) / 0.5 = (0.6, 0, -0.8). From x = 1.6 the edge is 0.6 away, more than the radius, and
    // Far is no wider. Ball against ball stops at 10 - (1 + 1) = 8, and the start at z = 8.8
    // reaches Far after 49 - 0.5 - 8.8 = 39.7.
    const Case cases[] = {
        {"face on", {0, 0, 0}, 0.5f, Expected{"Box", 8.5f, {0, 0, 9}, {0, 0, -1}}},
        // A ray from x = 1.3 passes the box; the sphere catches its edge at (1, y, 9): 0.3 across,
        // so 0.4 before it.
        {"catches an edge", {1.3f, 0, 0}, 0.5f, Expected{"Box", 8.6f, {1, 0, 9}, {0.6f, 0, -0.8f}}},
        {"passes the edge", {1.6f, 0, 0}, 0.5f, std::nullopt},
        {"onto the ball", {5, 0, 0}, 1, Expected{"Ball", 8, {5, 0, 9}, {0, 0, -1}}},
        {"onto the pillar's side", {-5, 0, 0}, 0.5f, Expected{"Pillar", 9, {-5, 0, 9.5f}, {0, 0, -1}}},
        // Starting in the box's reach: the box is passed over, the far box is hit.
        {"starting against the box", {0, 0, 8.8f}, 0.5f, Expected{"Far", 39.7f, {0, 0, 49}, {0, 0, -1}}},
    };
    for (const Case& c : cases)
        Check(c.what,
              Physics::SphereCast(Ray(c.from, {0, 0, 1}), c.radius, 100, Physics::ALL_LAYERS,
                                  QueryTriggers::Ignore),
              c.expected);

    // Down onto a floor, as a walker looks for the ground under it.
    Box("Floor", {0, -5, 0}, {4, 1, 4});
    // The floor's top is at y = -4.5, so the centre comes to rest at -4, one unit below its start
    // and within the limit of 2.
    Check(
        "down to the floor",
        Physics::SphereCast(Ray({0, -3, 0}, {0, -1, 0}), 0.5f, 2, Physics::ALL_LAYERS, QueryTriggers::Ignore),
        Expected{"Floor", 1, {0, -4.5f, 0}, {0, 1, 0}});
}

}  // namespace
