/*
 * Passes each control's request on to the loader held in LevelLoader::instance, read anew on every
 * call, so nothing here has to be rebound when the loader changes.
 */
#include "world/halls/SceneLoaderLink.h"

#include <string>

#include "host/core/Log.h"
#include "world/halls/LevelLoader.h"

namespace {

// Null after the warning, so callers test the result and drop the request.
LevelLoader* Loader(const char* what) {
    if (!LevelLoader::instance) host::log::Warning(std::string("There is no LevelLoader to ") + what);
    return LevelLoader::instance.Get();
}

}  // namespace

void SceneLoaderLink::StartMinigame() {
    if (auto* loader = Loader("start the minigame")) loader->StartMinigame();
}

void SceneLoaderLink::StartVenueViewer() {
    if (auto* loader = Loader("start the track viewer")) loader->StartVenueViewer();
}

void SceneLoaderLink::LoadMenu() {
    if (auto* loader = Loader("load the menu")) loader->LoadMenu();
}

HOST_COMPONENT(SceneLoaderLink);
