#pragma once
// Copies of objects: templates, pooled rows, placeholders, models.
//
// A copy has the original's subtree, names, tags, layers, shown flags, local poses and components
// with their scene-set field values. References that point into the copied subtree point into
// the copy; the rest keep their targets. Scene listeners are copied the same way; listeners added
// by code are not. Once the copy is in place its behaviours come to life (created, enabled) when
// it is shown in the hierarchy, before the call returns.
#include "host/core/Math.h"
#include "host/core/Object.h"

namespace host {

// Without a parent the copy is a root of the active scene at the original's world pose; under a
// parent it keeps the original's local pose. Nothing, with an error logged, when the original
// is gone or has a component whose type is not registered (it could not be copied whole).
Object* Instantiate(const Object& original, Object* parent = nullptr);
// The same, placed at a world pose.
Object* Instantiate(const Object& original, Vector3 position, Quaternion rotation, Object* parent = nullptr);

}  // namespace host
