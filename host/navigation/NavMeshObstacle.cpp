/*
 * Registers the obstacle component; its behaviour is all inherited.
 */
#include "host/navigation/NavMeshObstacle.h"

namespace host {

HOST_COMPONENT(NavMeshObstacle);

}  // namespace host
