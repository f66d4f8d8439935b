// Turning, aiming and converting points and directions between an object's space and the world,
// against worked values (left-handed, y up, z forward; +90 about x tips forward down).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/core/Host.h"
#include "tests/support/HostFixture.h"

namespace {

using host::Quaternion;
using host::Space;
using host::Vector3;

// In an object that is not turned these are its right, up and forward, so the tables below use
// them, negated where needed, as expected directions too.
constexpr Vector3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

::testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    // The comparison is strict and a NaN distance is not below the limit, so a result holding NaN
    // fails instead of slipping through.
    if (Vector3::Distance(actual, expected) < 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// Gives the tests a parented transform to work on. Each call to Child makes a new pair of objects,
// so a table row starts from its own pose and not from what the row before left behind.
class TransformTest : public testsupport::HostTest {
protected:
    // A parent with that pose and a child at the parent's origin, turned by `childRotation`.
    host::Transform& Child(Quaternion parentRotation, Quaternion childRotation = Quaternion::Identity(),
                           Vector3 parentPosition = {}, Vector3 parentScale = Vector3::One()) {
        // The parent is created without a parent of its own, so the local pose set here is also
        // its pose in the world.
        host::Object* parent = host->CreateObject("Parent");
        parent->GetTransform().localPosition = parentPosition;
        parent->GetTransform().localRotation = parentRotation;
        parent->GetTransform().localScale = parentScale;
        host::Object* child = host->CreateObject("Child", parent);
        child->GetTransform().localRotation = childRotation;
        return child->GetTransform();
    }
};

// A quarter turn about y carries forward from +z to +x and right from +x to -z, while up stays +y.
const Quaternion YAW_90 = Quaternion::AngleAxis(90, Y);

TEST_F(TransformTest, TurnsAboutItsOwnAxesOrTheWorlds) {
    // The two rotations are local ones, set before the turn; `forward` and `up` are the world
    // directions expected after it.
    struct Case {
        const char* what;
        Quaternion parent, own;
        Vector3 axis;
        float degrees;
        Space space;
        Vector3 forward, up;
    };
    // Two rows traced: facing +x, a turn about the world x leaves forward on the axis, so it stays
    // +x while up goes from +y to +z. With the axis (0, 0, 5) up goes from +y to -x, exactly 90
    // degrees, so the axis length must not scale the angle.
    const Case cases[] = {
        // Facing +x, its own right is -z: tipping about it points forward down, up along +x.
        {"own x, facing +x", Quaternion::Identity(), YAW_90, X, 90, Space::Self, -Y, X},
        {"world x, facing +x", Quaternion::Identity(), YAW_90, X, 90, Space::World, X, Z},
        {"own y", Quaternion::Identity(), YAW_90, Y, 90, Space::Self, -Z, Y},
        {"own x, under a turned parent", YAW_90, Quaternion::Identity(), X, 90, Space::Self, -Y, X},
        {"world y, under a turned parent", YAW_90, Quaternion::Identity(), Y, 90, Space::World, -Z, Y},
        {"world x, under a turned parent", YAW_90, Quaternion::Identity(), X, 90, Space::World, X, Z},
        {"an axis that is not normalised",
         Quaternion::Identity(),
         Quaternion::Identity(),
         {0, 0, 5},
         90,
         Space::Self,
         Z,
         -X},
        {"a negative angle", Quaternion::Identity(), Quaternion::Identity(), Y, -90, Space::World, -X, Y},
        {"a zero axis turns nothing", Quaternion::Identity(), YAW_90, {}, 90, Space::Self, X, Y},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Transform& t = Child(c.parent, c.own);
        // A place away from the parent's origin is needed to notice a turn that swings the object
        // around that origin. Under the turned parent (1, 2, 3) lies at (3, 2, -1) in the world.
        t.localPosition = {1, 2, 3};
        Vector3 before = t.Position();
        t.Rotate(c.axis, c.degrees, c.space);
        EXPECT_TRUE(Near(t.Forward(), c.forward));
        EXPECT_TRUE(Near(t.Up(), c.up));
        EXPECT_TRUE(Near(t.Position(), before)) << "turning does not move it";
    }
}

TEST_F(TransformTest, TurnsRepeatedEveryFrameStayPureTurns) {
    // A spinner turning a degree a frame, for half an hour of frames: the rotation must neither
    // shrink nor grow what it turns.
    for (Space space : {Space::Self, Space::World}) {
        host::Transform& t = Child(YAW_90);
        // Each turn multiplies onto the last result, so a rounding error in the rotation's length
        // would build up over the 100000 steps.
        for (int frame = 0; frame < 100000; ++frame) t.Rotate({1, 2, 3}, 1, space);
        EXPECT_NEAR(t.Forward().Length(), 1, 1e-4);
        // The vector (0, 3, 4) has length 5, and 5e-4 allows it the same relative error as 1e-4
        // allows the unit vector above.
        EXPECT_NEAR(t.TransformDirection({0, 3, 4}).Length(), 5, 5e-4);
    }
}

TEST_F(TransformTest, LooksAtATargetWithUpAsCloseToTheWorldUpAsItCanBe) {
    // Each component of a unit vector halfway between two axes, as in (1, 0, 1) scaled to length
    // 1.
    const float h = std::sqrt(0.5f);
    struct Case {
        const char* what;
        Quaternion parent;
        Vector3 position, target, worldUp;
        Vector3 forward, up;
    };
    // In "down and behind" the way from (0, 1, 0) to (0, 0, -1) is (0, -1, -1), so forward is (0,
    // -h, -h). The up at right angles to it that leans most towards +y is (0, h, -h).
    const Case cases[] = {
        {"level, to the front right", Quaternion::Identity(), {}, {1, 0, 1}, Y, {h, 0, h}, Y},
        {"down and behind", Quaternion::Identity(), {0, 1, 0}, {0, 0, -1}, Y, {0, -h, -h}, {0, h, -h}},
        {"from a place of its own", Quaternion::Identity(), {2, 0, 2}, {2, 0, 7}, Y, Z, Y},
        {"under a turned parent, the target is still in world space", YAW_90, {}, {0, 0, 4}, Y, Z, Y},
        {"rolled by another world up", Quaternion::Identity(), {}, {0, 0, 1}, X, Z, X},
        // Straight along the world up, x stays the right-hand side.
        {"straight up", Quaternion::Identity(), {}, {0, 5, 0}, Y, Y, -Z},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Transform& t = Child(c.parent);
        // The place must be set before aiming, because the direction runs from the current world
        // position to the target.
        t.SetPosition(c.position);
        t.LookAt(c.target, c.worldUp);
        EXPECT_TRUE(Near(t.Forward(), c.forward));
        EXPECT_TRUE(Near(t.Up(), c.up));
        EXPECT_TRUE(Near(t.Position(), c.position));
    }
}

TEST_F(TransformTest, LookingAtItsOwnPositionKeepsItsRotationAndAnotherTransformIsAimedAtItsPosition) {
    host::Transform& t = Child(Quaternion::Identity(), YAW_90);
    // Target and position coincide, so there is no direction to aim along; the quarter turn given
    // at creation has to survive and forward stays +x.
    t.LookAt(t.Position());
    EXPECT_TRUE(Near(t.Forward(), X));

    host::Object* target = host->CreateObject("Target");
    target->GetTransform().localPosition = {0, 0, -3};
    // The overload taking a transform aims at that object's position: from the origin to (0, 0,
    // -3) is -z.
    t.LookAt(target->GetTransform());
    EXPECT_TRUE(Near(t.Forward(), -Z));
}

TEST_F(TransformTest, PointsAndDirectionsGoBetweenOwnSpaceAndTheWorld) {
    // A parent at (10, 0, 0), turned to face +x and twice the size; the child tips forward down.
    host::Transform& child = Child(YAW_90, Quaternion::AngleAxis(90, X), {10, 0, 0}, {2, 2, 2});
    // The offset (0, 0, 1) is doubled by the parent's scale, turned to (2, 0, 0) and added to (10,
    // 0, 0).
    child.localPosition = {0, 0, 1};  // (12, 0, 0) in the world
    struct Case {
        const char* what;
        Vector3 local, world;
    };
    // Points take the scale, the turn and the offset. Own forward is tipped to -y, which the
    // parent's yaw leaves alone, then doubled and added to (12, 0, 0), giving (12, -2, 0).
    const Case points[] = {
        {"own origin", {}, {12, 0, 0}},
        {"own forward, which points down", Z, {12, -2, 0}},
        {"own up, along the parent's forward", Y, {14, 0, 0}},
        {"own right", X, {12, 0, -2}},
    };
    for (const Case& c : points) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Near(child.TransformPoint(c.local), c.world));
        EXPECT_TRUE(Near(child.InverseTransformPoint(c.world), c.local));
    }
    // Directions turn and neither move nor grow.
    const Case directions[] = {
        {"forward", Z, -Y},
        {"up", Y, X},
        {"right", X, -Z},
        {"a longer one", {0, 0, 3}, {0, -3, 0}},
    };
    // The longer row shows that scale is left out: (0, 0, 3) comes back with length 3 although the
    // parent is twice the size.
    for (const Case& c : directions) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Near(child.TransformDirection(c.local), c.world));
        EXPECT_TRUE(Near(child.InverseTransformDirection(c.world), c.local));
    }
}

TEST_F(TransformTest, AFlatParentMapsPointsBackToZeroOnItsFlatAxis) {
    // A scale of 0 on x has no inverse, and dividing the 5 by it would give infinity. That axis
    // has to come back as 0, while y and z, with scale 1, return unchanged.
    host::Transform& child = Child(Quaternion::Identity(), Quaternion::Identity(), {}, {0, 1, 1});
    Vector3 local = child.InverseTransformPoint({5, 2, 3});
    EXPECT_TRUE(std::isfinite(local.x));
    EXPECT_TRUE(Near(local, {0, 2, 3}));
}

}  // namespace
