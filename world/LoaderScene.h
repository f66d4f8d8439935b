#pragma once
// The first scene's wait for the content: once the content store has loaded the catalogue, the
// scene loader is asked for the menu scene.
#include "host/ComponentRegistry.h"
#include "host/Object.h"
#include "host/Task.h"

class LoaderScene : public host::Behaviour {
public:
    void OnBeforeFirstFrame() override;

private:
    host::Task LoadMenuWhenContentIsLoaded();
};
