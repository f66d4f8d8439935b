#pragma once
// Puts an interface that a camera shows at unit scale and 90 units deep, before its first frame.
#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"

class UIScreenspaceCameraFix : public host::Behaviour {
public:
    static constexpr float DEPTH = 90;

    void OnBeforeFirstFrame() override;
};
