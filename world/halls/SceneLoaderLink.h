#pragma once
// A scene's controls reach the scene loader, which lives in the first scene and so cannot be
// bound to from another scene's data: this behaviour forwards to the one loader there is.
#include <tuple>

#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"

class SceneLoaderLink : public host::Behaviour {
public:
    void StartMinigame();
    void StartVenueViewer();
    void LoadMenu();

    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("StartMinigame", &SceneLoaderLink::StartMinigame),
                               host::Operation("StartVenueViewer", &SceneLoaderLink::StartVenueViewer),
                               host::Operation("LoadMenu", &SceneLoaderLink::LoadMenu));
    }
};
