#pragma once
// A marker on an object of a hall where an exhibit stands; it carries nothing and does nothing.
#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"

class ExhibitLocation : public host::Behaviour {};
