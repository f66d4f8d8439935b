#include "world/halls/LoaderScene.h"

#include <string>

#include "content/Constants.h"
#include "content/DataManager.h"
#include "host/core/Log.h"
#include "world/halls/LevelLoader.h"

void LoaderScene::OnBeforeFirstFrame() {
    host::Task wait = LoadMenuWhenContentIsLoaded();
    StartTask("LoadMenuWhenContentIsLoaded", std::move(wait));
}

host::Task LoaderScene::LoadMenuWhenContentIsLoaded() {
    // Checked at once, so content loaded before this first frame brings the menu in this step.
    co_await host::Until([] { return DataManager::loadFinished; });
    if (!LevelLoader::instance) {
        host::log::Warning("There is no LevelLoader to load the menu scene");
        co_return;
    }
    LevelLoader::instance->LoadScene(std::string(Constants::MINIMAP_SCENE), SceneType::MenuScene);
}

HOST_COMPONENT(LoaderScene);
