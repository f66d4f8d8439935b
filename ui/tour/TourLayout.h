#pragma once
// Places the rows of the tour panels, which have no layout group: row i of a column below the
// ones before it from the container's top, mark i of a line right of the ones before it.
#include "host/core/Object.h"

namespace tourlayout {

void StackDown(host::Object& row, int index, const host::Object& container);
void StackRight(host::Object& mark, int index, float gap);

}  // namespace tourlayout
