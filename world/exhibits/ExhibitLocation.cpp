#include "world/ExhibitLocation.h"

HOST_COMPONENT(ExhibitLocation);
