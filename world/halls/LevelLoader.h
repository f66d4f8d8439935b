#pragma once
// The scene loader: the one door through which a scene is loaded. Before each load it raises
// "LEVEL_LOAD_EVENT" (whose listener, its own, ends every task running on it), releases what the
// scene being left holds, loads the new scene from its bundle or from the package's built-in
// scenes with progress on the loading bar, and ends the load in Postloading. It also answers the
// low-memory signal.
//
// A hall, once loaded, is set up: the guide through the tour controller, the player from its
// template at the hall's start point (the object tagged "Respawn") with the hall's footstep
// sounds, the reverb through the hall audio controller and the player's snow from the scene
// table. Then the hall's exhibits stream in: a placeholder at every exhibit's place first, then
// the models one bundle at a time, each replacing its placeholder. A missing piece of the set-up
// (no start point, no row in the scene table, a controller that is not there) is a warning and
// that step is skipped; a hall without a row streams no exhibits.
//
// A scene that cannot be loaded (its bundle, or the scene itself) is logged as an error; the
// loading panel is hidden and the menu scene loaded instead, or, when the menu scene is what
// failed, the visitor stays where they are.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneManager.h"
#include "host/ui/Slider.h"
#include "world/halls/SceneInfo.h"
#include "world/halls/SceneType.h"

class Exhibit;
struct DBExhibit;
namespace host {
class Bundle;
}

class LevelLoader : public host::Behaviour {
public:
    // Scene-set fields.
    host::Vector3 loadingOffset;  // exhibit placeholders sit this far from their exhibits
    bool UseAssetbundles = false;
    host::Ref<host::Object> playerPrefab;
    host::Ref<host::Object> loadingPanel;
    host::Ref<host::Object> loadingConfirmationPanel;
    host::Ref<host::Slider> loadingSlider;
    host::Ref<host::Object> mainUI;  // the interface root: shown only in halls
    host::Ref<host::Object> exhibitLoadingPrefab;
    std::vector<SceneInfo> scenes;

    // Run-time fields.
    std::vector<host::Ref<Exhibit>> loadedExhibits;  // placed in the current hall
    std::string sceneToLoad;                         // the scene waiting for the visitor's confirmation

    static inline host::Ref<LevelLoader> instance;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Raises "LEVEL_LOAD_EVENT", then starts the load that UseAssetbundles selects.
    void LoadScene(std::string sceneName, SceneType sceneType);
    void LoadMenu();
    void StartMinigame();
    void StartVenueViewer();

    // The scene from its bundle, named after the scene in lower case.
    host::Task StartSceneLoading(std::string sceneName, SceneType sceneType);
    // The built-in scene of that name; bundles stay loaded.
    host::Task LoadSceneAsync(std::string sceneName, SceneType sceneType);
    // One scene of a loaded bundle, by its path there.
    host::Task Loading(std::string scenePath, SceneType sceneType);
    // The end of every scene load; a hall is set up first.
    void Postloading(const std::string& sceneName, SceneType sceneType);
    // The hall's exhibit stream: placeholders, then the models one bundle at a time. It ends by
    // itself, or with the loader's tasks when the next scene load begins.
    host::Task LoadSceneData(std::string sceneName);
    // The first placed exhibit whose record has that id, or nothing.
    Exhibit* GetLoadedExhibit(int id) const;

    void SetLoadingProgress(float f);
    // The part of `p` between its last "/" and its last ".".
    static std::string GetSceneNameFromPath(std::string_view p);

    void LoadAfterConfirmation(std::string sceneToLoad);
    void CancelConfirmationLoad();
    void ConfirmLoading();

    // The listener of "LEVEL_LOAD_EVENT": ends every task running on the loader.
    void StopSceneDataLoading();
    void OnLowMemory();

    // Scene table look-ups: the first row that matches.
    const SceneInfo* GetSceneInfo(std::string_view sceneName) const;
    int GetSceneId(std::string_view sceneName) const;  // -1 without a row
    std::string GetSceneName(int id) const;            // empty without a row
    bool IsSceneSnowing(std::string_view sceneName) const;
    int GetCurrentSceneId() const;  // the row of the active scene, or -1

    // The kind of scene a name stands for when a control names only the scene: the menu scene,
    // the minigame and the track viewer by their names, any other scene a hall.
    static SceneType SceneTypeOf(std::string_view sceneName);

    static void ResetClassState() { instance.Reset(); }

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("loadingOffset", &LevelLoader::loadingOffset),
                               Field("UseAssetbundles", &LevelLoader::UseAssetbundles),
                               Field("playerPrefab", &LevelLoader::playerPrefab),
                               Field("loadingPanel", &LevelLoader::loadingPanel),
                               Field("loadingConfirmationPanel", &LevelLoader::loadingConfirmationPanel),
                               Field("loadingSlider", &LevelLoader::loadingSlider),
                               Field("mainUI", &LevelLoader::mainUI),
                               Field("exhibitLoadingPrefab", &LevelLoader::exhibitLoadingPrefab),
                               Field("scenes", &LevelLoader::scenes));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("LoadScene", &LevelLoader::LoadSceneNamed),
                               Operation("LoadMenu", &LevelLoader::LoadMenu),
                               Operation("StartMinigame", &LevelLoader::StartMinigame),
                               Operation("StartVenueViewer", &LevelLoader::StartVenueViewer),
                               Operation("LoadAfterConfirmation", &LevelLoader::LoadAfterConfirmation),
                               Operation("CancelConfirmationLoad", &LevelLoader::CancelConfirmationLoad),
                               Operation("ConfirmLoading", &LevelLoader::ConfirmLoading));
    }

private:
    // The scene the running load was asked for.
    std::string requestedScene;
    // LoadScene for a control that names only the scene.
    void LoadSceneNamed(std::string sceneName);
    // Logs why, hides the loading panel and falls back to the menu scene.
    void SceneLoadFailed(const std::string& sceneName, const std::string& why);
    void ShowLoadingPanel(bool on);
    // The start of every load: the panel and the bar at 0, then the clean-up, bundles only when
    // asked, up to the release of unreferenced assets and a garbage collection.
    host::Task BeginLoad(bool unloadBundles);
    // The bar follows a scene load until it is done.
    host::Task AwaitSceneLoad(std::shared_ptr<host::SceneLoad> load);
    // The hall part of Postloading.
    void SetUpHall(const std::string& sceneName);
    // The player from its template at the start point, or nothing with a warning.
    host::Object* PlacePlayer(const std::string& sceneName);
    // An exhibit's model from its bundle in place of its placeholder.
    void PlaceExhibit(host::Bundle& bundle, const std::shared_ptr<DBExhibit>& exhibit,
                      const host::Ref<host::Object>& placeholder);
};
