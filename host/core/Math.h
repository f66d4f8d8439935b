#pragma once
// Maths of the host.
// Conventions: left-handed, y up, z forward; angles in degrees at the API; Euler angles are
// composed about z, then x, then y; in a product a * b of rotations, b applies first.
// Interpolations clamp t to [0, 1].
#include <cmath>

namespace host {

constexpr float PI = 3.14159265358979323846f;
constexpr float DEG2RAD = PI / 180.0f;
constexpr float RAD2DEG = 180.0f / PI;

// min below min, max above max (min wins when the bounds are swapped).
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// At most maxDelta closer to target, never past it.
float MoveTowards(float current, float target, float maxDelta);
// To the nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4);
// saturates at the ends of int, NaN gives 0.
int RoundHalfToEven(float value);

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;  // exact compare

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        float l = Length();
        return l > 1e-5f ? *this / l : Zero();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
    // At most maxDistance closer to target along the straight line, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    // v without its part along normal (normal need not be normalised); v itself for a zero normal.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
};

enum class Axis { X, Y, Z };

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    // Rotation by angle degrees about axis (axis need not be normalised).
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.Normalized();
        float half = degrees * DEG2RAD * 0.5f;
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }
    // About z, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) *
               AngleAxis(zDeg, Vector3::Forward());
    }
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Turns forward (z) onto `forward` with y as close to `up` as it can be; identity for a zero
    // forward. Looking straight along up keeps x as the right-hand side.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Along the shorter way; the inputs need not be normalised, the result is.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Componentwise along the shorter way, then normalised: cheaper, not at constant speed.
    static Quaternion Nlerp(Quaternion a, Quaternion b, float t);
    // The rotation with its turn about `axis` held to [minDegrees, maxDegrees], found the way
    // mouse-look clamps do: x, y, z divided by w, angle = 2 atan(component), clamped, component =
    // tan(angle / 2). Normalised; q and -q give the same result.
    static Quaternion LimitAboutAxis(Quaternion q, Axis axis, float minDegrees, float maxDegrees);

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Identity for a zero quaternion.
    Quaternion Normalized() const;
    // Euler degrees (x, y, z), each in [0, 360), such that Euler(angles) is this rotation; looking
    // straight up or down, the roll folds into the yaw and z is 0.
    Vector3 EulerAngles() const;

    // b applies first.
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(const Quaternion& q, Vector3 v) {
        Vector3 u{q.x, q.y, q.z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    Quaternion Inverse() const { return {-x, -y, -z, w}; }         // unit quaternions only
    constexpr bool operator==(const Quaternion&) const = default;  // exact compare
};

// Screen and interface positions, in pixels.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector2&) const = default;  // exact compare

    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

// An axis-aligned rectangle: its lower-left corner and its size (y grows upwards).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // Edges included.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // Wholly inside this one, edges included.
    constexpr bool Contains(const Rect& r) const {
        return r.x >= x && r.y >= y && r.x + r.width <= x + width && r.y + r.height <= y + height;
    }
    // The part both cover; of size 0 where they do not meet.
    static constexpr Rect Intersection(const Rect& a, const Rect& b) {
        const float left = a.x > b.x ? a.x : b.x, bottom = a.y > b.y ? a.y : b.y;
        const float right = a.x + a.width < b.x + b.width ? a.x + a.width : b.x + b.width;
        const float top = a.y + a.height < b.y + b.height ? a.y + a.height : b.y + b.height;
        return {left, bottom, right > left ? right - left : 0, top > bottom ? top - bottom : 0};
    }
    constexpr bool operator==(const Rect&) const = default;  // exact compare
};

}  // namespace host
