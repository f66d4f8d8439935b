#pragma once
// Where a list row stands in its container: the host has no layout groups, so each row is placed
// as it is built, right after the container's shown children that come before it (the fixed
// parts and the rows built before it): one under the other from the top edge, or, for a line of
// chips, one after the other from the left edge.
#include "host/core/Object.h"

namespace ui {

enum class StackAxis { Down, Right };

void StackRow(host::Object& row, StackAxis axis = StackAxis::Down, float spacing = 0);

}  // namespace ui
