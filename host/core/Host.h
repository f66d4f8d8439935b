#pragma once
// The host: owns the scenes and their objects, runs the frame loop and resumes frame tasks.
// One host exists at a time; behaviours reach it through Host::Current().
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Task.h"

namespace host {

struct TaskRoot {
    Behaviour* owner = nullptr;
    std::shared_ptr<LifeToken> ownerToken;
    std::string name;
    Task::Handle root;
    Task::Handle leaf;  // innermost suspended frame
    Wait wait;
    long long order = 0;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

struct HostSettings {
    std::filesystem::path packageDir;   // the app package (assets/)
    std::filesystem::path settingsDir;  // where stored preferences live
    std::string appVersion = "1.0.0";   // the app's version text
    float fixedStep = 0.02f;
    float maxStepTime = 0.3333f;  // physics never catches up more than this per frame
    int screenWidth = 1920;       // the screen, in pixels (host::Screen)
    int screenHeight = 1080;
};

class Host {
public:
    explicit Host(HostSettings settings = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host& Current();
    static bool Exists();

    const HostSettings& Settings() const { return settings; }

    // One frame. Phases, in order:
    //   1. time advances (frame count, scaled and unscaled frame time)
    //   2. input hooks
    //   3. pending before-first-frame calls
    //   4. physics steps at the fixed step, catching up (each: every physics step, then physics hooks)
    //   5. pending before-first-frame calls of behaviours that came to life in phase 4
    //   6. every-frame calls
    //   7. pumps of asynchronous operations (requests, loads), so completions are noticed
    //   8. resumption of frame tasks whose wait is over
    //   9. late hooks (cameras follow what moved)
    //  10. end-of-frame resumption
    //  11. layout hooks (interface layout, after the rows that end-of-frame tasks added)
    //  12. deferred destruction
    // A destroy asked while a phase walks its objects (or while a hook or task runs) is carried
    // out as soon as that walk ends, so no walk ever meets a freed object.
    void Step(float dt);

    // Time of the current frame.
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double TimeSinceStart() const { return time; }
    double UnscaledTimeSinceStart() const { return unscaledTime; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }
    float FixedStep() const { return settings.fixedStep; }
    long long FrameCount() const { return frameCount; }
    bool InPhysicsStep() const { return inPhysics; }
    // Inside Step: work asked now can still wait for this frame's end.
    bool InFrame() const { return inFrame; }

    // How many times an object's own shown flag has been switched off: a caller that found
    // objects shown knows they still are while this stays the same.
    unsigned long long HideCount() const { return hideCount; }

    // Objects. A new object is shown and goes into the active scene unless given a parent.
    Object* CreateObject(std::string name, Object* parent = nullptr, bool active = true);
    // A new root object of `scene`; it comes to life only when the scene is live.
    Object* CreateObjectIn(Scene& scene, std::string name, bool active = true);
    Scene& ActiveScene() { return *activeScene; }
    Scene& PersistentScene() { return persistentScene; }
    // Moves a root object into the persistent scene, so scene switches keep it.
    void KeepAcrossScenes(Object& object);
    // Moves a root object into another scene; it comes to life or goes quiet as that scene is live.
    void MoveToScene(Object& root, Scene& target);
    // Replaces the active scene by an empty one of that name. The old one's objects are gone for
    // everyone at once; their disabled and destroyed hooks run when no walk is going on (before
    // this returns, when called outside the frame's walks and tasks).
    Scene& ReplaceActiveScene(std::string name, std::string path = {});
    // A scene for templates, owned by the host until dropped; dropping destroys its objects.
    Scene& CreateHoldingScene(std::string name);
    void DropHoldingScene(Scene& scene);
    // Every living object of the loaded scenes, persistent scene first, depth first.
    void VisitObjects(const std::function<void(Object&)>& visit);

    // Finds over the loaded scenes, in the order of VisitObjects.
    // By tag: shown objects only.
    Object* FindWithTag(std::string_view tag);
    std::vector<Object*> FindObjectsWithTag(std::string_view tag);
    // By component type: components of shown objects only, unless asked.
    template <class T>
    T* FindObjectOfType(bool includeHidden = false) {
        T* found = nullptr;
        VisitObjects([&](Object& o) {
            if (!found && (includeHidden || o.ActiveInHierarchy())) found = o.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeHidden = false) {
        std::vector<T*> out;
        VisitObjects([&](Object& o) {
            if (!includeHidden && !o.ActiveInHierarchy()) return;
            for (T* t : o.GetComponents<T>()) out.push_back(t);
        });
        return out;
    }

    // Subsystems of the host hook into the frame here.
    using Hook = std::function<void()>;
    void AddInputHook(Hook hook) { inputHooks.push_back(std::move(hook)); }
    void AddPhysicsHook(Hook hook) { physicsHooks.push_back(std::move(hook)); }
    void AddPump(Hook hook) { pumps.push_back(std::move(hook)); }
    void AddLateHook(Hook hook) { lateHooks.push_back(std::move(hook)); }
    void AddLayoutHook(Hook hook) { layoutHooks.push_back(std::move(hook)); }
    // Called when the host goes away (before objects are destroyed), in reverse order.
    void AddShutdownHook(Hook hook) { shutdownHooks.push_back(std::move(hook)); }

    // Tasks.
    void StartTask(Behaviour& owner, std::string name, Task task);
    void StopAllTasks(const Behaviour& owner);
    void StopTask(const Behaviour& owner, std::string_view name);
    size_t RunningTaskCount(const Behaviour& owner) const;
    size_t RunningTaskCount() const;

    // Holds destruction back while it lives: code that keeps raw pointers to objects across calls
    // into behaviours (a walk, a hook, a callback) holds one, and what those calls destroy is
    // carried out when the last guard ends.
    struct WalkGuard {
        Host& h;
        explicit WalkGuard(Host& h) : h(h) { ++h.walkDepth; }
        ~WalkGuard();
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;
    };

    // Called by the awaitables of Task.h.
    void Suspend(Task::Handle leaf, Wait wait);

private:
    friend class Object;
    friend class Behaviour;
    friend void Destroy(Object*);
    friend void Destroy(Component*);

    // Lifecycle propagation.
    void Activate(Object& object);
    void Deactivate(Object& object);
    void EnableBehaviour(Behaviour& b);
    void DisableBehaviour(Behaviour& b);
    void BringToLife(Behaviour& b);
    void MarkDestroyed(Object& object);
    void MarkDestroyed(Component& component);
    void FlushDestroyed();
    void RunPendingStarts();
    // The frame's walks go over the behaviours of shown objects in hierarchy order (those that
    // have the walk's hook): lists kept between frames and collected again only after the
    // hierarchy changed.
    struct WalkLists {
        std::vector<Behaviour*> physicsStep, everyFrame;
    };
    void HierarchyChanged() { walkListsStale = true; }
    void CollectWalkLists(WalkLists& out);
    static void CollectBehaviours(Object& o, WalkLists& out);
    template <class Call>
    void WalkBehaviours(std::vector<Behaviour*> WalkLists::*which, Call call);

    // Task scheduling.
    void Resume(TaskRoot& task, Task::Handle from);
    void Finish(TaskRoot& task);
    void ResumeReady(bool endOfFramePhase);
    void SweepTasks();
    void DestroyTaskFrames(TaskRoot& task);

    HostSettings settings;
    Scene persistentScene{"Persistent"};
    std::unique_ptr<Scene> activeScene;
    std::vector<std::unique_ptr<Scene>> holdingScenes;
    std::vector<std::unique_ptr<Scene>> retiredScenes;

    // Deques: a hook that adds a hook while it runs must not move the one running.
    std::deque<Hook> inputHooks, physicsHooks, pumps, lateHooks, layoutHooks, shutdownHooks;

    std::vector<std::unique_ptr<TaskRoot>> tasks;
    long long taskOrder = 0;
    TaskRoot* runningTask = nullptr;
    bool inEndOfFrame = false;
    bool inFrame = false;

    std::vector<Object*> destroyedObjects;
    std::vector<Component*> destroyedComponents;
    std::vector<Behaviour*> pendingStarts;
    WalkLists walkLists;
    bool walkListsStale = true;
    int walksUnderway = 0;
    int walkDepth = 0;
    bool flushing = false;
    bool shuttingDown = false;

    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    double time = 0, unscaledTime = 0, physicsTime = 0;
    long long frameCount = 0;
    unsigned long long hideCount = 0;
    bool inPhysics = false;
};

}  // namespace host
