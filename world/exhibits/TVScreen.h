#pragma once
// A TV screen in a hall: a tap opens the media library, listing videos only. Taps during a tour
// or through the interface do nothing.
#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"

class TVScreen : public host::Behaviour {
public:
    void OnTap() override;
};
