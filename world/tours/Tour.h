#pragma once
// Holds one tour record for a scene object.
#include <memory>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"

class Tour : public host::Behaviour {
public:
    std::shared_ptr<DBTour> tour;

    std::shared_ptr<DBTour> GetDBTour() const { return tour; }
};
