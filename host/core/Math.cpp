/*
 * Implements the scalar, vector and quaternion functions the header only declares; they share no
 * state. Slerp hands nearly equal rotations to Nlerp, and both finish in Blend, which normalises
 * the result. LookRotation builds three perpendicular axes and turns them into a quaternion, while
 * EulerAngles goes back through matrix entries to angles.
 */
#include "host/core/Math.h"

#include <algorithm>
#include <climits>

namespace host {
namespace {

Quaternion Blend(const Quaternion& a, float ta, const Quaternion& b, float tb) {
    return Quaternion{a.x * ta + b.x * tb, a.y * ta + b.y * tb, a.z * ta + b.z * tb, a.w * ta + b.w * tb}
        .Normalized();
}

}  // namespace

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Works in double, where both ends of int are exact. For -2.5, below is -3 and fraction 0.5; -3 is
// odd, so the result is -2.
int RoundHalfToEven(float value) {
    if (std::isnan(value)) return 0;
    double v = value;
    double below = std::floor(v);
    double fraction = v - below;
    double rounded = fraction > 0.5               ? below + 1
                     : fraction < 0.5             ? below
                     : std::fmod(below, 2.0) == 0 ? below
                                                  : below + 1;
    // Both ends are tested before the cast, which is undefined for a value outside int; infinities
    // end here too.
    if (rounded <= INT_MIN) return INT_MIN;
    if (rounded >= INT_MAX) return INT_MAX;
    return static_cast<int>(rounded);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 toTarget = target - current;
    float distance = toTarget.Length();
    if (distance <= maxDistance || distance == 0) return target;
    return current + toTarget / distance * maxDistance;
}

// Dividing by the squared length spares normalising: v (1, 2, 3) with normal (0, 2, 0) gives (1,
// 0, 3).
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 normal) {
    float squared = Dot(normal, normal);
    if (squared < 1e-12f) return v;
    return v - normal * (Dot(v, normal) / squared);
}

Quaternion Quaternion::Normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-12f || !std::isfinite(length)) return Identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r == Vector3::Zero()) r = Vector3::Cross(Vector3::Up(), f).Normalized();
    if (r == Vector3::Zero()) r = Vector3::Right();  // straight up or down
    Vector3 u = Vector3::Cross(f, r);
    // The rotation whose matrix has the columns r, u, f.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch divides by four times one component, picked to be well away from zero. Facing
    // (0, 0, -1) the trace is -1 and the first formula would divide by 0; the u.y branch has s = 4
    // and gives (0, 1, 0, 0).
    if (trace > 0) {
        float s = std::sqrt(trace + 1) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, s / 4};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
        q = {s / 4, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, s / 4, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, s / 4, (r.y - u.x) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Nlerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    float ta = 1 - t, tb = t * sign;
    return Blend(a, ta, b, tb);
}

// The weights are sines of shares of the angle between the unit quaternions, which is half the
// turn. From identity to 90 degrees about y at t = 0.5, the angle is 45 degrees, both weights are
// about 0.541, and w becomes 0.924, a 45 degree turn.
Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    a = a.Normalized();
    b = b.Normalized();
    float cosine = Dot(a, b);
    float sign = 1;
    if (cosine < 0) {
        cosine = -cosine;
        sign = -1;
    }
    // Nearly the same rotation: the sine below would divide by almost nothing.
    if (cosine > 0.9995f) return Nlerp(a, b, t);
    float angle = std::acos(cosine);
    float sine = std::sin(angle);
    float ta = std::sin((1 - t) * angle) / sine, tb = std::sin(t * angle) / sine * sign;
    return Blend(a, ta, b, tb);
}

Quaternion Quaternion::LimitAboutAxis(Quaternion q, Axis axis, float minDegrees, float maxDegrees) {
    // In double and without dividing by w: the rule scaled by w is the same rotation, and a half
    // turn (w = 0) then gives no infinities.
    double c[4] = {q.x, q.y, q.z, q.w};
    // Flipping the sign keeps the rotation but not the angle read below: x = -0.383, w = -0.924 is
    // a 45 degree turn, yet would read as -315.
    if (c[3] < 0)
        for (double& v : c) v = -v;
    int i = static_cast<int>(axis);
    double degrees = 2 * std::atan2(c[i], c[3]) * (180.0 / PI);  // 2 atan(component / w)
    double limited = degrees < minDegrees ? minDegrees : degrees > maxDegrees ? maxDegrees : degrees;
    double tangent = std::tan(limited * (PI / 360.0));
    // The other components keep their ratio to w. A 90 degree turn about x held to 45 has tangent
    // 0.414, so x goes from 0.707 to 0.293 before normalising.
    c[i] = c[3] * tangent;
    double length = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2] + c[3] * c[3]);
    if (length == 0) {  // a half turn about this very axis: only the limited turn is left
        c[0] = c[1] = c[2] = 0;
        c[i] = tangent;
        c[3] = 1;
        length = std::sqrt(tangent * tangent + 1);
    }
    return {static_cast<float>(c[0] / length), static_cast<float>(c[1] / length),
            static_cast<float>(c[2] / length), static_cast<float>(c[3] / length)};
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    float sx = Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx), ey, ez;
    // Near the poles the cosine of x vanishes and both atan2 calls above would get almost nothing
    // but rounding error. There only yaw and roll combined can be told: Euler(90, 30, 10) reads
    // back as (90, 20, 0).
    if (std::abs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {  // looking straight up or down: the roll folds into the yaw
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    auto wrap = [](float radians) {
        float degrees = std::fmod(radians * RAD2DEG, 360.0f);
        if (degrees < 0) degrees += 360;
        // A tiny negative angle plus 360 rounds to exactly 360 in float, which would break the
        // half-open range.
        if (degrees >= 360 || degrees == 0) degrees = 0;  // also turns -0 into 0
        return degrees;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace host
