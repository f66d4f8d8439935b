#pragma once
// Loading scenes, releasing assets and the low-memory signal.
//
// A scene load reads a scene over a few frames and then replaces the active scene: the old
// scene's objects are disabled and destroyed, the new ones come to life, and objects kept across
// scene switches (the persistent scene) stay as they are. Built-in scenes are the package files
// scenes/<Name>.json; bundle scenes are read from a loaded bundle by their path in it.
//
//   auto load = host::SceneManager::LoadSceneAsync("Lobby");
//   while (!load->IsDone()) { bar->SetValue(load->Progress()); co_await host::NextFrame(); }
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/Bundle.h"
#include "host/core/AsyncOperation.h"

namespace host {

class SceneLoad : public AsyncOperation {
public:
    // The scene's name: the built-in name, or the part of a bundle path between its last "/" and
    // its last ".".
    const std::string& SceneName() const { return sceneName; }
    const std::string& Path() const { return path; }

private:
    friend struct SceneManagerState;
    friend class SceneManager;
    void Step();
    void Activate();

    std::string sceneName;
    std::string path;
    bool fromBundle = false;
    int step = 0;
    std::string text;
    std::weak_ptr<Bundle> bundle;
    Scene* staging = nullptr;
    std::vector<Object*> roots;
};

class SceneManager {
public:
    static constexpr int LOAD_STEPS = 3;  // frames a scene load takes: read, build, switch

    // A built-in scene by name. A name that is not a plain file name, or names no scene of the
    // package, fails.
    static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view sceneName);
    // A scene of a loaded bundle by its path there ("scenes/TestHall.json").
    static std::shared_ptr<SceneLoad> LoadBundleSceneAsync(std::string_view scenePath);
    static std::string ActiveSceneName();

    // Releases the templates and assets that nothing refers to any more; takes a frame or two.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // A full garbage collection. Memory here is freed as it goes, so this only counts the calls.
    static void CollectGarbage();
    static int GarbageCollections();

    // The low-memory signal: listeners run in the order they were added, in the raising call.
    static int AddLowMemoryListener(std::function<void()> listener);
    static void RemoveLowMemoryListener(int handle);
    static void RaiseLowMemory();
};

}  // namespace host
