#pragma once
// A navigation obstacle: marks its object as something agents should keep clear of while it is
// enabled. Agents here walk straight and do not steer, so the obstacle carries only its switch
// (the behaviour's enabled flag) for whoever reads it.
#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

class NavMeshObstacle : public Behaviour {};

}  // namespace host
