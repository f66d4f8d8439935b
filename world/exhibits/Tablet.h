#pragma once
// A tablet in a hall: a tap opens the list of the exhibits. Taps during a tour or through the
// interface do nothing.
#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"

class Tablet : public host::Behaviour {
public:
    void OnTap() override;
};
