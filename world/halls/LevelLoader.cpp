/*
 * Replaces the current scene and, when the new one is a hall, fills it with guide, player, sound
 * settings, snow and exhibits. LoadScene raises the load event, which stops the loader's running
 * tasks, then takes the bundle route (StartSceneLoading, then Loading) or the direct one
 * (LoadSceneAsync). Both clean up in BeginLoad and end in Postloading or SceneLoadFailed. For a
 * hall, SetUpHall starts LoadSceneData as a task of its own, which streams the models one by one
 * into loadedExhibits. The rows in scenes supply the id, step sounds, reverb and snow.
 */
#include "world/halls/LevelLoader.h"

#include <memory>

#include "content/AssetBundleLoader.h"
#include "content/Constants.h"
#include "content/DataManager.h"
#include "content/DownloadedSpriteCache.h"
#include "content/EventManager.h"
#include "content/ObjectPooler.h"
#include "host/core/AsyncOperation.h"
#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/render/Renderer.h"
#include "host/scene/Instantiate.h"
#include "host/scene/SceneManager.h"
#include "world/exhibits/Exhibit.h"
#include "world/halls/Seams.h"

// A loader created while another is the instance destroys its own object and returns before Init
// and the listener below, so it takes over nothing.
void LevelLoader::OnCreated() {
    if (instance && instance.Get() != this) {
        host::Destroy(&GetObject());
        return;
    }
    instance = this;
    AssetBundleLoader::Init(*this);
    // Never removed; a weak handle, so a signal after the loader has gone finds nobody to call.
    host::Ref<LevelLoader> self = this;
    host::SceneManager::AddLowMemoryListener([self] {
        if (self) self->OnLowMemory();
    });
}

void LevelLoader::OnEnabled() {
    // A duplicate that is about to be destroyed must not subscribe; only the instance stops its
    // tasks on the load event.
    if (instance.Get() != this) return;
    EventManager::StartListening(Constants::LEVEL_LOAD_EVENT,
                                 EventManager::Listener::Of(*this, &LevelLoader::StopSceneDataLoading));
}

void LevelLoader::OnDisabled() {
    EventManager::StopListening(Constants::LEVEL_LOAD_EVENT,
                                EventManager::Listener::Of(*this, &LevelLoader::StopSceneDataLoading));
}

// ---- Loading a scene ----

void LevelLoader::LoadScene(std::string sceneName, SceneType sceneType) {
    // The listener runs inside the raise, so the earlier loads have ended before the new one starts.
    EventManager::TriggerEvent(Constants::LEVEL_LOAD_EVENT);
    // The bundle route learns the scene's path from the bundle itself, while the direct route
    // loads by the name given.
    if (UseAssetbundles) {
        host::Task load = StartSceneLoading(std::move(sceneName), sceneType);
        StartTask("StartSceneLoading", std::move(load));
    } else {
        host::Task load = LoadSceneAsync(std::move(sceneName), sceneType);
        StartTask("LoadSceneAsync", std::move(load));
    }
}

void LevelLoader::LoadSceneNamed(std::string sceneName) {
    // The type is worked out first because the next line moves the name away.
    SceneType type = SceneTypeOf(sceneName);
    LoadScene(std::move(sceneName), type);
}

void LevelLoader::LoadMenu() {
    // The hall is left before LoadScene starts, while its scene is still the current one.
    // LoadScene does not do this itself.
    if (Seams::leaveHall) Seams::leaveHall();
    LoadScene(std::string(Constants::MINIMAP_SCENE), SceneType::MenuScene);
}

void LevelLoader::StartMinigame() {
    if (Seams::leaveHall) Seams::leaveHall();
    LoadScene(std::string(Constants::MINIGAME_SCENE), SceneType::MiniGameScene);
}

void LevelLoader::StartVenueViewer() {
    if (Seams::leaveHall) Seams::leaveHall();
    LoadScene(std::string(Constants::VENUE_SCENE), SceneType::MiniGameScene);
}

// Any name that is not the menu, the minigame or the venue counts as a hall, so a misspelt name is
// treated as one too. The venue shares the minigame's type: no hall setup and no main interface.
SceneType LevelLoader::SceneTypeOf(std::string_view sceneName) {
    if (sceneName == Constants::MINIMAP_SCENE) return SceneType::MenuScene;
    if (sceneName == Constants::MINIGAME_SCENE || sceneName == Constants::VENUE_SCENE)
        return SceneType::MiniGameScene;
    return SceneType::MuseumScene;
}

void LevelLoader::ShowLoadingPanel(bool on) {
    if (loadingPanel) loadingPanel->SetActive(on);
}

// Prepares for either route. The sprite cache and the pool are emptied before UnloadUnusedAssets,
// so that what only they kept in use can be released, and the load goes on only when that release
// is done. Bundles are unloaded on the bundle route alone.
host::Task LevelLoader::BeginLoad(bool unloadBundles) {
    ShowLoadingPanel(true);
    SetLoadingProgress(0);
    loadedExhibits.clear();
    if (unloadBundles) AssetBundleLoader::UnloadAllAssetBundles(true);
    DownloadedSpriteCache::ClearCache();
    if (ObjectPooler::instance) ObjectPooler::instance->CleanUnusedObjects();
    auto release = host::SceneManager::UnloadUnusedAssets();
    co_await host::WhenDone(release);
    host::SceneManager::CollectGarbage();
}

// Reports progress once a frame until the load is done. It ends the same way on success and on
// failure, so callers must look at Failed() afterwards.
host::Task LevelLoader::AwaitSceneLoad(std::shared_ptr<host::SceneLoad> load) {
    while (!load->IsDone()) {
        SetLoadingProgress(load->Progress());
        co_await host::NextFrame();
    }
}

host::Task LevelLoader::StartSceneLoading(std::string sceneName, SceneType sceneType) {
    // Kept from the start of the load, because SceneLoadFailed compares it with the menu's name.
    requestedScene = sceneName;
    std::string url = AssetBundleLoader::GetAssetBundleURL(sceneName, true);
    host::Task begin = BeginLoad(true);
    co_await begin;

    // The callback below writes to these two locals by reference. They stay alive because this
    // coroutine awaits the bundle load before going on. Of several scenes in a bundle the first is
    // taken.
    bool bundleCame = false;
    std::string scenePath;
    host::Task bundleLoad = AssetBundleLoader::LoadAssetBundleCoroutine(
        url,
        [&](host::Bundle& bundle) {
            bundleCame = true;
            auto paths = bundle.GetAllScenePaths();
            if (!paths.empty()) scenePath = paths.front();
        },
        [this](float f) { SetLoadingProgress(f); });
    co_await bundleLoad;
    // The bundle loader calls nothing when the bundle does not come.
    if (!bundleCame) {
        SceneLoadFailed(sceneName, "its bundle could not be loaded");
        co_return;
    }
    if (scenePath.empty()) {
        SceneLoadFailed(sceneName, "its bundle holds no scene");
        co_return;
    }
    host::Task load = Loading(std::move(scenePath), sceneType);
    co_await load;
}

host::Task LevelLoader::Loading(std::string scenePath, SceneType sceneType) {
    auto load = host::SceneManager::LoadBundleSceneAsync(scenePath);
    host::Task loading = AwaitSceneLoad(load);
    co_await loading;
    // From here on the name is the one found in the bundle, and the scene table is searched by it
    // rather than by the name requested.
    std::string sceneName = GetSceneNameFromPath(scenePath);
    if (load->Failed()) {
        SceneLoadFailed(sceneName, load->Error());
        co_return;
    }
    Postloading(sceneName, sceneType);
}

host::Task LevelLoader::LoadSceneAsync(std::string sceneName, SceneType sceneType) {
    requestedScene = sceneName;
    host::Task begin = BeginLoad(false);
    co_await begin;
    auto load = host::SceneManager::LoadSceneAsync(sceneName);
    host::Task loading = AwaitSceneLoad(load);
    co_await loading;
    if (load->Failed()) {
        SceneLoadFailed(sceneName, load->Error());
        co_return;
    }
    if (mainUI) mainUI->SetActive(sceneType == SceneType::MuseumScene);
    ShowLoadingPanel(false);
    Postloading(sceneName, sceneType);
}

// Both routes end here after a successful load. Only a hall is set up and shows the main
// interface; for the other types the interface is switched off.
void LevelLoader::Postloading(const std::string& sceneName, SceneType sceneType) {
    if (sceneType == SceneType::MuseumScene) SetUpHall(sceneName);
    ShowLoadingPanel(false);
    if (mainUI) mainUI->SetActive(sceneType == SceneType::MuseumScene);
}

// ---- Setting a hall up ----

void LevelLoader::SetUpHall(const std::string& sceneName) {
    // A step whose entry is empty is skipped with a warning and the rest of the setup goes on, so
    // a hall still opens without its guide or its sound settings.
    if (Seams::loadGuide)
        Seams::loadGuide();
    else
        host::log::Warning("There is no TourController to place the guide");

    host::Object* player = PlacePlayer(sceneName);
    const SceneInfo* row = GetSceneInfo(sceneName);
    if (!row) host::log::Warning(sceneName + " has no row in the scene table");
    if (player && row) {
        // The entry is tested before it is called; an empty entry and a false answer end in the
        // same warning.
        if (!Seams::setFootstepSounds || !Seams::setFootstepSounds(*player, row->stepSounds))
            host::log::Warning("The player has no FirstPersonController for the footstep sounds");
    }
    if (row) {
        if (Seams::enableReverb)
            Seams::enableReverb(row->reverb);
        else
            host::log::Warning("There is no LevelAudioController to set the reverb");
    }
    if (player) {
        // The snow: the first particle effect on the player or its shown descendants.
        if (auto* snow = player->GetComponentInChildren<host::ParticleSystem>())
            snow->GetObject().SetActive(IsSceneSnowing(sceneName));
        else
            host::log::Warning("The player has no particle effect for the snow");
    }

    // Not awaited: Postloading goes on while the exhibits arrive. Being a task of this loader, the
    // stream is stopped by the next LoadScene.
    host::Task stream = LoadSceneData(sceneName);
    StartTask("LoadSceneData", std::move(stream));
}

// Creates the player with the position and rotation of the respawn object. When it returns
// nothing, SetUpHall skips the footsteps and the snow but still sets the reverb and streams the
// exhibits.
host::Object* LevelLoader::PlacePlayer(const std::string& sceneName) {
    host::Object* respawn = host::Host::Current().FindWithTag(Constants::SPAWN_TAG);
    if (!respawn) {
        host::log::Warning("There is no object tagged Respawn in " + sceneName + " to place the player at");
        return nullptr;
    }
    if (!playerPrefab) {
        host::log::Warning("There is no player template to place in " + sceneName);
        return nullptr;
    }
    const host::Transform& at = respawn->GetTransform();
    return host::Instantiate(*playerPrefab, at.Position(), at.Rotation());
}

host::Task LevelLoader::LoadSceneData(std::string sceneName) {
    // A hall can open before the content store has finished loading, so the exhibits wait for it
    // here.
    co_await host::Until([] { return DataManager::loadFinished; });
    // -1 reads as every hall to the content store: a hall without a row streams nothing.
    int sceneId = GetSceneId(sceneName);
    if (sceneId == -1) co_return;
    if (!DataManager::instance) {
        host::log::Warning("There is no DataManager to list the exhibits of " + sceneName);
        co_return;
    }
    List<DBExhibit> exhibits = DataManager::instance->GetExhibits(sceneId);
    if (!exhibitLoadingPrefab && !exhibits.empty())
        host::log::Warning("There is no exhibit placeholder template");

    // Every placeholder in this step, then the models one after the other: placeholder i stands
    // for exhibit i.
    std::vector<host::Ref<host::Object>> placeholders;
    placeholders.reserve(exhibits.size());
    for (const auto& exhibit : exhibits) {
        // Without a template an empty handle is still stored, so that the indexes of both lists
        // keep matching: the handle for exhibits[2] is at placeholders[2]. The offset lifts or
        // shifts the placeholder only; the model goes to the record's exact position.
        host::Object* placeholder = nullptr;
        if (exhibitLoadingPrefab)
            placeholder = host::Instantiate(*exhibitLoadingPrefab, exhibit->position + loadingOffset,
                                            host::Quaternion::Euler(exhibit->rotation));
        placeholders.emplace_back(placeholder);
    }
    for (size_t i = 0; i < exhibits.size(); ++i) {
        const std::shared_ptr<DBExhibit>& exhibit = exhibits[i];
        const host::Ref<host::Object>& placeholder = placeholders[i];
        // The callback holds references into both lists, so neither may be changed until the load
        // has been awaited. Awaiting inside the loop also keeps the models in list order, one
        // bundle at a time. A bundle that does not come leaves its placeholder standing.
        host::Task load = AssetBundleLoader::LoadAssetBundleCoroutine(
            AssetBundleLoader::GetAssetBundleURL(exhibit->assetName, true),
            [&](host::Bundle& bundle) { PlaceExhibit(bundle, exhibit, placeholder); }, nullptr);
        co_await load;
    }
    // Drops the handles only; placeholders still standing remain in the scene.
    placeholders.clear();
}

// Runs inside the bundle callback. A missing asset and a model without an Exhibit both end in the
// error below; the placeholder is destroyed only after the model has its record and is listed.
void LevelLoader::PlaceExhibit(host::Bundle& bundle, const std::shared_ptr<DBExhibit>& exhibit,
                               const host::Ref<host::Object>& placeholder) {
    host::log::Info(exhibit->assetName + " loaded");
    host::Object* model = nullptr;
    if (host::Object* modelTemplate = bundle.LoadAsset(exhibit->assetName))
        model =
            host::Instantiate(*modelTemplate, exhibit->position, host::Quaternion::Euler(exhibit->rotation));
    // A model without its behaviour stays where it was put, and so does the placeholder.
    Exhibit* placed = model ? model->GetComponent<Exhibit>() : nullptr;
    if (!placed) {
        host::log::Error("Cant instantiate loaded asset from bundle! Asset name: " + exhibit->assetName);
        return;
    }
    placed->SetExhibit(exhibit);
    loadedExhibits.emplace_back(placed);
    if (placeholder) host::Destroy(placeholder.Get());
}

// Finds nothing for an exhibit whose model is still to come or failed to load. Entries whose model
// has since been destroyed are skipped.
Exhibit* LevelLoader::GetLoadedExhibit(int id) const {
    for (const auto& placed : loadedExhibits)
        if (placed && placed->dbExhibit && placed->dbExhibit->id == id) return placed.Get();
    return nullptr;
}

// Any failed load falls back to the menu, except a load of the menu. If the menu's bundle holds a
// scene of another name, the first comparison lets it pass and only requestedScene stops the menu
// from being loaded again and again.
void LevelLoader::SceneLoadFailed(const std::string& sceneName, const std::string& why) {
    host::log::Error("Scene " + sceneName + " cannot be loaded: " + why);
    ShowLoadingPanel(false);
    // Without the menu scene there is nowhere better to go: the visitor stays where they are.
    // The scene asked for decides: a bundle's scene may carry another name.
    if (sceneName != Constants::MINIMAP_SCENE && requestedScene != Constants::MINIMAP_SCENE) LoadMenu();
}

void LevelLoader::SetLoadingProgress(float f) {
    if (loadingSlider) loadingSlider->SetValue(f);
}

// Cuts the folders, then the last extension: "halls/East.v2.scene" gives "East.v2". The dot is
// looked for after the slash, so a dot in a folder name does no harm, and a name without either
// comes back whole.
std::string LevelLoader::GetSceneNameFromPath(std::string_view p) {
    size_t slash = p.rfind('/');
    std::string_view name = slash == std::string_view::npos ? p : p.substr(slash + 1);
    size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

// ---- The confirmation panel ----

void LevelLoader::LoadAfterConfirmation(std::string scene) {
    // Only remembers the scene; nothing loads until ConfirmLoading, and a second request replaces
    // the first.
    sceneToLoad = std::move(scene);
    if (loadingConfirmationPanel) loadingConfirmationPanel->SetActive(true);
}

void LevelLoader::CancelConfirmationLoad() {
    if (loadingConfirmationPanel) loadingConfirmationPanel->SetActive(false);
}

void LevelLoader::ConfirmLoading() {
    // The type is fixed here without asking SceneTypeOf, so the remembered scene has to be a hall.
    LoadScene(sceneToLoad, SceneType::MuseumScene);
}

// ---- Events and memory ----

void LevelLoader::StopSceneDataLoading() {
    // Ends scene loads as well as exhibit streams, since both were started as tasks of this
    // loader.
    StopAllTasks();
}

// Frees the caches in the same order as BeginLoad, but leaves bundles and placed exhibits alone
// because the hall stays in use.
void LevelLoader::OnLowMemory() {
    DownloadedSpriteCache::ClearCache();
    if (ObjectPooler::instance) ObjectPooler::instance->CleanUnusedObjects();
    host::SceneManager::UnloadUnusedAssets();  // started, not awaited
    host::SceneManager::CollectGarbage();
}

// ---- Scene table ----

const SceneInfo* LevelLoader::GetSceneInfo(std::string_view sceneName) const {
    // The first row with the name wins. The pointer leads into scenes, so it must not be kept
    // across a change to that list.
    for (const auto& row : scenes)
        if (row.sceneName == sceneName) return &row;
    return nullptr;
}

int LevelLoader::GetSceneId(std::string_view sceneName) const {
    const SceneInfo* row = GetSceneInfo(sceneName);
    // -1 stands for a scene without a row; callers test for it before using the id.
    return row ? row->id : -1;
}

std::string LevelLoader::GetSceneName(int id) const {
    for (const auto& row : scenes)
        if (row.id == id) return row.sceneName;
    // An unknown id gives an empty name.
    return {};
}

bool LevelLoader::IsSceneSnowing(std::string_view sceneName) const {
    const SceneInfo* row = GetSceneInfo(sceneName);
    // A scene without a row has no snow, so SetUpHall switches the effect off there.
    return row && row->snowing;
}

int LevelLoader::GetCurrentSceneId() const {
    // Uses the active scene's own name, so it gives -1 in a scene the table does not list.
    return GetSceneId(host::SceneManager::ActiveSceneName());
}

HOST_COMPONENT(LevelLoader);
