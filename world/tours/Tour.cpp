/*
 * Registers the component, whose record is shared with its other holders.
 */
#include "world/tours/Tour.h"

HOST_COMPONENT(Tour);
