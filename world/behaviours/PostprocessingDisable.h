#pragma once
// Turns the main camera's post-processing off before its first frame; a main camera without it,
// or no main camera, is left as it is.
#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"

class PostprocessingDisable : public host::Behaviour {
public:
    void OnBeforeFirstFrame() override;
};
