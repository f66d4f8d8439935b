/*
 * Only registers the marker as a component; it has no methods to define.
 */
#include "world/exhibits/ExhibitLocation.h"

HOST_COMPONENT(ExhibitLocation);
