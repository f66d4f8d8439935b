#pragma once
// Quits the app while the Escape key (the device's back button) is held.
#include "host/core/Object.h"

class ApplicationClose : public host::Behaviour {
public:
    void OnEveryFrame() override;
};
