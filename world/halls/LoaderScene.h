#pragma once
// The first scene's wait for the content: once the content store has loaded the catalogue, the
// scene loader is asked for the menu scene.
#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/scene/ComponentRegistry.h"

class LoaderScene : public host::Behaviour {
public:
    void OnBeforeFirstFrame() override;

private:
    host::Task LoadMenuWhenContentIsLoaded();
};
