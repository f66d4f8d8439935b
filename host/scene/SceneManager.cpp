/*
 * Loads scenes in stages, one per host pump, and runs delayed asset releases and low-memory
 * notices. Requests only queue an operation in SceneManagerState and return it; the pump that the
 * state registers does the work. A SceneLoad reads its text, builds the objects in a holding
 * scene, then swaps the active scene and moves the roots over. The active scene is not replaced
 * until that last stage, so a load that fails earlier leaves it in place.
 */
#include "host/scene/SceneManager.h"

#include <utility>
#include <vector>

#include "host/assets/Assets.h"
#include "host/assets/Resources.h"
#include "host/core/Host.h"
#include "host/core/HostScoped.h"
#include "host/scene/SceneReader.h"

namespace host {

namespace {
// Finishes on its second step: the first only reports half progress, the second releases the
// assets and succeeds.
class AssetRelease : public AsyncOperation {
public:
    void Step() {
        if (++step < 2) {
            SetProgress(0.5f);
            return;
        }
        Assets::ReleaseUnreferenced();
        Succeed();
    }

private:
    int step = 0;
};
}  // namespace

// The lists share ownership with the callers, so an operation runs to its end even if the caller
// drops the returned pointer.
struct SceneManagerState {
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::vector<std::shared_ptr<AssetRelease>> releases;
    std::vector<std::pair<int, std::function<void()>>> lowMemoryListeners;
    // Raised before each use, so handles start at 1 and a removed one is not given out again.
    int lastListener = 0;
    int collections = 0;

    // The pump captures nothing and looks the state up each time, so it does nothing when there is
    // no state.
    SceneManagerState() {
        Host::Current().AddPump([] {
            if (auto* state = HostScoped<SceneManagerState>::Peek()) state->Pump();
        });
    }

    void Pump() {
        // Loads end in the order they were asked for; one that starts now moves from the next pump.
        auto current = loads;
        // Activating a scene can run hooks that ask for another load. That changes loads, not the
        // copy being walked, and finished loads are erased only after the walk.
        for (auto& load : current) load->Step();
        std::erase_if(loads, [](auto& l) { return l->IsDone(); });
        // Copied after the loads have stepped, so a release requested during a load gets its first
        // step in this same pump.
        auto released = releases;
        for (auto& r : released) r->Step();
        std::erase_if(releases, [](auto& r) { return r->IsDone(); });
    }
};

namespace {
SceneManagerState& State() {
    return HostScoped<SceneManagerState>::Get();
}

// Cuts the folders and the last extension only: levels/Town.v2.json becomes Town.v2.
std::string NameFromPath(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}
}  // namespace

// Runs one stage per call. The counter moves on before the stage runs, so the check for a finished
// load is what keeps later calls from going on to the next stage after a failure.
void SceneLoad::Step() {
    if (IsDone()) return;
    Host& host = Host::Current();
    switch (step++) {
        case 0: {  // read
            if (fromBundle) {
                auto holder = Assets::FindBundleWithScene(path);
                if (!holder) return Fail("Scene " + path + " is in no loaded bundle");
                // The text is copied, so this stage's result does not depend on the bundle staying
                // loaded. The bundle itself is held weakly and has to be checked again in the next
                // stage.
                text = *holder->SceneText(path);
                bundle = holder;
            } else {
                // The name becomes part of a file path, so it is checked before any file is
                // opened.
                if (!Resources::IsSafeName(sceneName))
                    return Fail("Scene '" + sceneName + "' is not in the package");
                auto read = ReadFile(host.Settings().packageDir / path);
                if (!read) return Fail("Scene '" + sceneName + "' is not in the package");
                text = std::move(*read);
            }
            SetProgress(1.0f / SceneManager::LOAD_STEPS);
            return;
        }
        case 1: {  // build, still inert
            AssetScope scope = Assets::PackageScope();
            std::shared_ptr<Bundle> holder;
            if (fromBundle) {
                // The bundle may have been unloaded between the two pumps, and the scene's assets
                // are looked up through its scope.
                holder = bundle.lock();
                if (!holder || !holder->IsLoaded())
                    return Fail("The bundle of scene " + path + " has been unloaded");
                scope = holder->Scope();
            }
            staging = &host.CreateHoldingScene("loading " + sceneName);
            std::string error;
            bool read = SceneReader::ReadScene(text, *staging, scope, path, roots, error);
            text.clear();
            if (!read) {
                // Drops the half-built objects together with their holding scene before the
                // failure is reported.
                host.DropHoldingScene(*staging);
                staging = nullptr;
                return Fail("Scene " + sceneName + " cannot be read: " + error);
            }
            SetProgress(2.0f / SceneManager::LOAD_STEPS);
            return;
        }
        default:
            Activate();
    }
}

// The new scene has to exist before the roots can move into it, and the holding scene goes only
// once they have left it. Succeed comes last, so whoever sees the load as done finds the scene
// complete.
void SceneLoad::Activate() {
    Host& host = Host::Current();
    Scene& scene = host.ReplaceActiveScene(sceneName, path);
    Host::WalkGuard guard(host);  // a root's hooks may destroy a root not yet moved
    for (Object* root : roots)
        if (root->IsAlive()) host.MoveToScene(*root, scene);
    roots.clear();
    host.DropHoldingScene(*staging);
    staging = nullptr;
    Succeed();
}

// Touches no file yet: Town is queued as scenes/Town.json, and a missing scene shows up as a
// failed load, not here.
std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view sceneName) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = std::string(sceneName);
    load->path = "scenes/" + std::string(sceneName) + ".json";
    State().loads.push_back(load);
    return load;
}

// The full path is kept for finding the scene in a bundle; the shortened name becomes the active
// scene's name.
std::shared_ptr<SceneLoad> SceneManager::LoadBundleSceneAsync(std::string_view scenePath) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = NameFromPath(scenePath);
    load->path = std::string(scenePath);
    load->fromBundle = true;
    State().loads.push_back(load);
    return load;
}

std::string SceneManager::ActiveSceneName() {
    return Host::Current().ActiveScene().Name();
}

// Nothing is released during the call itself; that happens on the operation's second step.
std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssets() {
    auto release = std::make_shared<AssetRelease>();
    State().releases.push_back(release);
    return release;
}

// Only counts the request, for GarbageCollections to report.
void SceneManager::CollectGarbage() {
    ++State().collections;
}

int SceneManager::GarbageCollections() {
    return State().collections;
}

int SceneManager::AddLowMemoryListener(std::function<void()> listener) {
    auto& state = State();
    state.lowMemoryListeners.emplace_back(++state.lastListener, std::move(listener));
    return state.lastListener;
}

// An unknown or already removed handle changes nothing.
void SceneManager::RemoveLowMemoryListener(int handle) {
    std::erase_if(State().lowMemoryListeners, [&](auto& entry) { return entry.first == handle; });
}

// Calls a copy of the list, so a listener may add or remove listeners. One removed during the
// round is still called in it, and one added waits for the next.
void SceneManager::RaiseLowMemory() {
    auto listeners = State().lowMemoryListeners;
    for (auto& entry : listeners)
        if (entry.second) entry.second();
}

}  // namespace host
