// The maths against worked values: scalars, vectors, Euler angles, look rotations,
// interpolation of rotations and the limit of a turn about one axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

#include "host/core/Math.h"

namespace {

using host::Axis;
using host::Quaternion;
using host::Vector3;

// Compares the maths with tables of worked values, one loop per table. Rotations are compared by
// what they do to vectors, and angles by their distance around the circle, because one rotation
// can be written in several ways. Yaw and Pitch build the single-axis turns that the later tables
// use as input and as expected result.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation: it turns two axes the same way.
void ExpectRotation(Quaternion actual, Quaternion expected) {
    // Where two axes end up settles a rotation. Comparing components instead would fail for q and
    // -q, which turn everything alike.
    ExpectNear(actual * Vector3::Forward(), expected * Vector3::Forward());
    ExpectNear(actual * Vector3::Up(), expected * Vector3::Up());
}

// Degrees equal around the circle; each angle lies in [0, 360).
void ExpectAngles(Vector3 actual, Vector3 expected) {
    for (auto [a, e] : {std::pair{actual.x, expected.x}, {actual.y, expected.y}, {actual.z, expected.z}}) {
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 360);
        // Rounding may leave an angle just below 360 where 0 is expected. For 359.9995 against 0,
        // apart is 359.9995 and 360 - apart is 0.0005, which passes.
        float apart = std::fmod(std::abs(a - e), 360.0f);
        EXPECT_LT(std::min(apart, 360 - apart), 1e-3f) << a << " for " << e;
    }
}

Quaternion Yaw(float degrees) {
    return Quaternion::Euler(0, degrees, 0);
}
Quaternion Pitch(float degrees) {
    return Quaternion::Euler(degrees, 0, 0);
}

TEST(MathTest, RoundingSendsAHalfToTheEvenNeighbour) {
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    // A half goes to the even side, so 2.5 gives 2 but 3.5 gives 4. Values beyond the range of int
    // stop at its limits and NaN gives 0, since a plain conversion of these to int is undefined.
    const struct {
        float value;
        int rounded;
    } cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},        {3.5f, 4},         {-0.5f, 0},
                 {-1.5f, -2}, {-2.5f, -2}, {2.499f, 2},      {2.501f, 3},       {4.6f, 5},
                 {-4.6f, -5}, {0, 0},      {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {NaN, 0}};
    for (const auto& c : cases) EXPECT_EQ(host::RoundHalfToEven(c.value), c.rounded) << c.value;
}

TEST(MathTest, ClampLerpAndMoveTowardsStayWithinTheirBounds) {
    EXPECT_EQ(host::Clamp(5, 0, 3), 3);
    EXPECT_EQ(host::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(host::Clamp(2, 0, 3), 2);
    // The factor t is held to 0..1: -1 gives a and 2 gives b, with nothing extrapolated.
    const struct {
        float a, b, t, lerped;
    } lerps[] = {{0, 10, 0.25f, 2.5f}, {10, 0, 0.25f, 7.5f}, {0, 10, -1, 0}, {0, 10, 2, 10}};
    for (const auto& c : lerps) EXPECT_FLOAT_EQ(host::Lerp(c.a, c.b, c.t), c.lerped) << c.t;
    // The step never passes the target, so 0 towards 10 by 20 stops at 10, and its sign follows
    // the direction: 5 towards -5 by 2 gives 3.
    const struct {
        float current, target, maxDelta, moved;
    } moves[] = {{0, 10, 3, 3}, {0, 10, 20, 10}, {5, -5, 2, 3}, {1, 1, 0, 1}};
    for (const auto& c : moves)
        EXPECT_FLOAT_EQ(host::MoveTowards(c.current, c.target, c.maxDelta), c.moved) << c.current;

    ExpectNear(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), {1, 2, 3});
    ExpectNear(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6});
    // The way is 5 long, so a step of 2 covers 2/5 of it: 3 * 0.4 = 1.2 and 4 * 0.4 = 1.6.
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2), {1.2f, 1.6f, 0});
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 10), {3, 4, 0});
    // The dot product 4 has to be divided by the normal's squared length, also 4. That removes one
    // whole normal, (0, 2, 0); without the division, y would not come out as 0.
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, {0, 2, 0}), {1, 0, 3});  // normal not normalised
    ExpectNear(Vector3::ProjectOnPlane({1, 1, 0}, {1, 1, 0}), {0, 0, 0});
    // A zero normal names no plane; the vector comes back unchanged instead of being divided by
    // zero.
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, {0, 0, 0}), {1, 2, 3});
}

TEST(MathTest, EulerAnglesComeBackInZeroTo360) {
    // Negative angles come back as their positive equal, -30 as 330. A pitch past straight down is
    // read in another form of the same rotation: 100 becomes 80 with yaw and roll both turned by
    // 180.
    const struct {
        Vector3 given, read;
    } cases[] = {
        {{30, 45, 60}, {30, 45, 60}},  {{-30, 0, 0}, {330, 0, 0}}, {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -45}, {0, 0, 315}},    {{0, 360, 0}, {0, 0, 0}},   {{10, 200, 30}, {10, 200, 30}},
        {{100, 0, 0}, {80, 180, 180}}, {{90, 30, 0}, {90, 30, 0}}, {{-90, 0, 0}, {270, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given.x << " " << c.given.y << " " << c.given.z);
        Vector3 read = Quaternion::Euler(c.given).EulerAngles();
        ExpectAngles(read, c.read);
        // Rebuilding from the angles read proves that they describe the given rotation, even in
        // the rows where the numbers differ.
        ExpectRotation(Quaternion::Euler(read), Quaternion::Euler(c.given));
    }
    // Straight down with a roll: the roll folds into the yaw.
    Quaternion rolled = Quaternion::Euler(90, 30, 20);
    EXPECT_EQ(rolled.EulerAngles().z, 0);
    // At this pitch yaw and roll turn about the same line, so their separate values cannot be
    // recovered and only the combined rotation is compared.
    ExpectRotation(Quaternion::Euler(rolled.EulerAngles()), rolled);
}

TEST(MathTest, LookRotationTurnsForwardOntoTheDirection) {
    // The directions need not have unit length, as (0, -3, 0) shows. Looking up is a pitch of 270
    // and looking down one of 90. An up vector along forward still gives a usable rotation, and a
    // zero forward gives no turn at all.
    const struct {
        Vector3 forward, up, angles;
    } cases[] = {
        {{0, 0, 1}, {0, 1, 0}, {0, 0, 0}},    {{1, 0, 0}, {0, 1, 0}, {0, 90, 0}},
        {{-1, 0, 0}, {0, 1, 0}, {0, 270, 0}}, {{0, 0, -1}, {0, 1, 0}, {0, 180, 0}},
        {{1, 0, 1}, {0, 1, 0}, {0, 45, 0}},   {{0, 1, 1}, {0, 1, 0}, {315, 0, 0}},
        {{0, 1, 0}, {0, 1, 0}, {270, 0, 0}},  {{0, -3, 0}, {0, 1, 0}, {90, 0, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 0, 270}},  {{2, 0, 0}, {2, 0, 0}, {0, 90, 0}},  // up along forward
        {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << " " << c.forward.y << " " << c.forward.z);
        Quaternion look = Quaternion::LookRotation(c.forward, c.up);
        ExpectRotation(look, Quaternion::Euler(c.angles));
        // A quaternion's dot product with itself is its squared length, so this asks for a unit
        // result even from the long or zero directions.
        EXPECT_NEAR(Quaternion::Dot(look, look), 1, 1e-5);
    }
}

TEST(MathTest, SlerpAndNlerpTakeTheShorterWayWithTClamped) {
    Quaternion negatedYaw90 = Yaw(90);
    // With all four signs flipped this is still a yaw of 90, but its dot product with Yaw(0) is
    // negative. Interpolation that ignored the sign would go the long way round and miss 45 at the
    // halfway point.
    negatedYaw90 = {-negatedYaw90.x, -negatedYaw90.y, -negatedYaw90.z, -negatedYaw90.w};
    // The nlerp value 21.59816 comes from mixing components: y = 0.25 * 0.7071 = 0.1768, w = 0.75
    // + 0.1768 = 0.9268, and 2 atan(y/w) is 21.6 degrees. Yaw 10 to 350 crosses 0, a way of 20
    // degrees and not 340. The 0.02 degree row covers nearly equal rotations, where dividing by
    // the sine of the angle loses precision.
    const struct {
        Quaternion a, b;
        float t, slerpYaw, nlerpYaw;
    } cases[] = {
        {Yaw(0), Yaw(90), 0.5f, 45, 45},
        {Yaw(0), Yaw(90), 0.25f, 22.5f, 21.59816f},  // only slerp keeps a constant speed
        {Yaw(0), Yaw(90), 2, 90, 90},
        {Yaw(0), Yaw(90), -1, 0, 0},
        {Yaw(0), negatedYaw90, 0.5f, 45, 45},
        {Yaw(10), Yaw(350), 0.5f, 0, 0},
        {Yaw(0), Yaw(170), 0.5f, 85, 85},
        {Yaw(0), Yaw(0.02f), 0.5f, 0.01f, 0.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " to yaw " << c.b.EulerAngles().y);
        ExpectRotation(Quaternion::Slerp(c.a, c.b, c.t), Yaw(c.slerpYaw));
        ExpectRotation(Quaternion::Nlerp(c.a, c.b, c.t), Yaw(c.nlerpYaw));
    }
}

TEST(MathTest, LimitAboutAnAxisClampsOnlyThatTurn) {
    Quaternion pitch120 = Pitch(120);
    // The turn is read as 2 atan of the axis component over w. For a pitch of 120 the ratio is tan
    // 60, and the limit of 90 replaces it with tan 45. Negating the quaternion leaves the ratio as
    // it is. With w = 0, a half turn about the axis is limited, while one about another axis has
    // nothing to limit and stays.
    const struct {
        const char* what;
        Quaternion q;
        Axis axis;
        float min, max;
        Quaternion limited;
    } cases[] = {
        {"pitch over the top", pitch120, Axis::X, -90, 90, Pitch(90)},
        {"the same rotation negated", {-pitch120.x, 0, 0, -pitch120.w}, Axis::X, -90, 90, Pitch(90)},
        {"pitch within", Pitch(45), Axis::X, -90, 90, Pitch(45)},
        {"pitch below", Pitch(-100), Axis::X, -90, 90, Pitch(-90)},
        {"yaw beyond", Yaw(100), Axis::Y, -90, 90, Yaw(90)},
        {"yaw below", Yaw(-30), Axis::Y, -20, 20, Yaw(-20)},
        {"half turn about the axis (w = 0)", {1, 0, 0, 0}, Axis::X, -90, 90, Pitch(90)},
        {"half turn about another axis", {0, 1, 0, 0}, Axis::X, -10, 10, Yaw(180)},
        {"no turn about the axis", Yaw(60), Axis::X, -10, 10, Yaw(60)},
        // By the rule: x/w = 1/3, 2 atan(1/3) = 36.87 degrees, limited to 20, x = tan(10 degrees).
        {"mixed",
         {0.3f, 0.2f, 0.1f, 0.9f},
         Axis::X,
         -20,
         20,
         {0.1686726f, 0.2125755f, 0.1062878f, 0.9565898f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Quaternion limited = Quaternion::LimitAboutAxis(c.q, c.axis, c.min, c.max);
        ExpectRotation(limited, c.limited);
        // Replacing one component changes the length, so the result has to be normalised again.
        // The "mixed" input is not of unit length either, its squared length being 0.95.
        EXPECT_NEAR(Quaternion::Dot(limited, limited), 1, 1e-5);
    }
}

}  // namespace
