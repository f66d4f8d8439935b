#include "world/Tour.h"

HOST_COMPONENT(Tour);
