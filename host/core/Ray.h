#pragma once
// A half-line in world space, for ray and sphere casts and camera picking.
#include "host/core/Math.h"

namespace host {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length; the constructor normalises it

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace host
