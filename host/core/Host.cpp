/*
 * Runs the frame loop and owns the scenes, their objects and the tasks that behaviours start.
 * Step() takes each frame through a fixed order of hooks, starts, walks, pumps and task
 * resumption. Destruction has two halves: MarkDestroyed() marks things dead and queues them, and
 * FlushDestroyed() runs their last hooks and frees them once the outermost WalkGuard closes, so
 * raw pointers held during a walk stay valid. Tasks are coroutines: Suspend() records what one
 * waits for, and ResumeReady() checks those waits in two phases per frame.
 */
#include "host/core/Host.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "host/core/Log.h"

namespace host {

namespace {
Host* current = nullptr;

// Behaviour hooks are fenced so one faulty behaviour cannot take the frame down.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        log::Error(std::string("Unhandled exception: ") + e.what());
    } catch (...) {
        log::Error("Unhandled exception");
    }
}

// Returns a list of its own, so callers can go on looping while the hooks they run add components
// to the object.
std::vector<Behaviour*> BehavioursOf(Object& o) {
    std::vector<Behaviour*> out;
    for (Component* c : o.Components())
        if (c->IsBehaviour()) out.push_back(static_cast<Behaviour*>(c));
    return out;
}

void CollectPreOrder(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (Object* c : o.Children()) CollectPreOrder(*c, out);
}

// A hook may add hooks (a subsystem's first use inside a pump hooks it in): the deque keeps the
// running one in place, and those added during the pass wait for the next one.
void RunHooks(std::deque<Host::Hook>& hooks) {
    size_t count = hooks.size();
    for (size_t i = 0; i < count; ++i) Guarded(hooks[i]);
}
}  // namespace

Host::WalkGuard::~WalkGuard() {
    // Only the outermost guard flushes. The flushing test keeps a guard that closes inside
    // FlushDestroyed() from starting a second flush.
    if (--h.walkDepth == 0 && !h.flushing) h.FlushDestroyed();
}

Host::Host(HostSettings s) : settings(std::move(s)), activeScene(std::make_unique<Scene>("")) {
    assert(!current && "one host at a time");
    current = this;
}

Host::~Host() {
    shuttingDown = true;
    // Reverse order: a subsystem hooked in later, which may rely on earlier ones, is shut down
    // before them.
    for (auto it = shutdownHooks.rbegin(); it != shutdownHooks.rend(); ++it) Guarded(*it);
    // Index loop: clean-up in a frame may still append (StartTask refuses while shutting down).
    for (size_t i = 0; i < tasks.size(); ++i) {
        // Marked finished first, so that clean-up in the frame that stops this owner's tasks
        // passes over this one.
        tasks[i]->finished = true;
        DestroyTaskFrames(*tasks[i]);
    }
    tasks.clear();
    {
        WalkGuard guard(*this);
        for (Object* o : activeScene->Roots()) Destroy(o);
        for (Object* o : persistentScene.Roots()) Destroy(o);
        for (auto& s : holdingScenes)
            for (Object* o : s->Roots()) Destroy(o);
    }
    FlushDestroyed();
    pendingStarts.clear();
    activeScene.reset();
    holdingScenes.clear();
    retiredScenes.clear();
    // Cleared last, so that clean-up run by the steps above can still reach the host through
    // Current().
    current = nullptr;
}

Host& Host::Current() {
    assert(current && "no host");
    return *current;
}

bool Host::Exists() {
    return current != nullptr;
}

// ---- Frame loop ----

void Host::Step(float dt) {
    // Resets inFrame however Step() is left, by an exception too.
    struct FrameMark {
        bool& inFrame;
        ~FrameMark() { inFrame = false; }
    } mark{inFrame = true};
    if (dt < 0) dt = 0;
    ++frameCount;
    unscaledDeltaTime = dt;
    deltaTime = dt * timeScale;
    time += deltaTime;
    unscaledTime += dt;

    {
        WalkGuard guard(*this);
        RunHooks(inputHooks);
    }

    // Starts run before the physics steps and again after them, so a behaviour brought to life in
    // a physics step still gets OnBeforeFirstFrame() before this frame's OnEveryFrame() walk.
    RunPendingStarts();

    // Time beyond maxStepTime is dropped for physics, which bounds the steps after a long frame.
    // With a fixedStep of 0.02 and a maxStepTime of 0.1, a frame of 0.5 adds 0.1 and runs five
    // steps.
    physicsTime += std::min(deltaTime, settings.maxStepTime);
    // The remainder carries over: with a fixedStep of 0.02, a frame of 0.05 runs two steps and
    // leaves 0.01 for the next. The small tolerance keeps rounding error from putting a due step
    // off by a frame.
    while (settings.fixedStep > 0 && physicsTime >= settings.fixedStep - 1e-7) {
        physicsTime -= settings.fixedStep;
        inPhysics = true;
        {
            WalkGuard guard(*this);
            WalkBehaviours(&WalkLists::physicsStep, [](Behaviour& b) { b.OnPhysicsStep(); });
            RunHooks(physicsHooks);
        }
        inPhysics = false;
    }

    RunPendingStarts();

    {
        WalkGuard guard(*this);
        WalkBehaviours(&WalkLists::everyFrame, [](Behaviour& b) { b.OnEveryFrame(); });
    }

    // Pumps run unguarded so a scene switch finishes the old scene before the new one comes to
    // life; a pump that calls back into behaviours holds its own guard.
    RunHooks(pumps);

    // After the pumps, so a task waiting on an operation that a pump has just ended goes on in
    // this same frame.
    ResumeReady(false);

    {
        WalkGuard guard(*this);
        RunHooks(lateHooks);
    }

    ResumeReady(true);

    {
        WalkGuard guard(*this);
        RunHooks(layoutHooks);
    }

    FlushDestroyed();
    SweepTasks();
}

// ---- Objects ----

Object* Host::CreateObject(std::string name, Object* parent, bool active) {
    std::unique_ptr<Object> owned(new Object(*this, std::move(name)));
    Object* object = owned.get();
    object->activeSelf = active;
    HierarchyChanged();
    if (parent) {
        object->scene = parent->scene;
        object->parent = parent;
        parent->children.push_back(std::move(owned));
    } else {
        object->scene = activeScene.get();
        activeScene->roots.push_back(std::move(owned));
    }
    // An object made under a dying parent is not activated; it joins the parent's children and is
    // freed with them.
    bool parentShown = parent ? parent->activeInHierarchy && parent->IsAlive() : true;
    if (active && parentShown) Activate(*object);
    return object;
}

Object* Host::CreateObjectIn(Scene& scene, std::string name, bool active) {
    std::unique_ptr<Object> owned(new Object(*this, std::move(name)));
    Object* object = owned.get();
    object->activeSelf = active;
    object->scene = &scene;
    scene.roots.push_back(std::move(owned));
    HierarchyChanged();
    // In a scene that is not live the object stays dormant, with no hooks run, until MoveToScene()
    // takes it to a live one.
    if (active && scene.live) Activate(*object);
    return object;
}

void Host::KeepAcrossScenes(Object& object) {
    if (object.parent) {
        log::Warning("Only root objects can be kept across scene switches: " + object.name);
        return;
    }
    MoveToScene(object, persistentScene);
}

void Host::MoveToScene(Object& object, Scene& target) {
    if (object.parent || object.scene == &target || !object.IsAlive()) return;
    auto& roots = object.scene->roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &object; });
    if (it == roots.end()) return;
    // The target is a different scene, so this push cannot invalidate the iterator into the old
    // root list.
    target.roots.push_back(std::move(*it));
    roots.erase(it);
    HierarchyChanged();
    object.VisitSubtree([&target](Object& o) { o.scene = &target; });
    // Hooks run only when the shown state changes. Moving a shown object between two live scenes
    // runs none; moving it out of a scene that is not live activates it.
    bool shown = object.activeSelf && target.live;
    if (shown && !object.activeInHierarchy)
        Activate(object);
    else if (!shown && object.activeInHierarchy)
        Deactivate(object);
}

Scene& Host::ReplaceActiveScene(std::string name, std::string path) {
    {
        // Holds back the flush until the new scene has its name and path, so the old objects' last
        // hooks already find it as the active scene.
        WalkGuard guard(*this);
        for (Object* o : activeScene->Roots()) Destroy(o);
        // The old scene is kept rather than freed, because FlushDestroyed() still takes its
        // objects out of its root list.
        retiredScenes.push_back(std::move(activeScene));
        activeScene = std::make_unique<Scene>(std::move(name));
        HierarchyChanged();
        activeScene->path = std::move(path);
    }
    // The old objects' disabled and destroyed hooks have run unless a walk is still going on.
    return *activeScene;
}

Scene& Host::CreateHoldingScene(std::string name) {
    holdingScenes.push_back(std::make_unique<Scene>(std::move(name), false));
    return *holdingScenes.back();
}

void Host::DropHoldingScene(Scene& scene) {
    auto it =
        std::find_if(holdingScenes.begin(), holdingScenes.end(), [&](auto& p) { return p.get() == &scene; });
    // A scene that is not among the holding scenes is left alone.
    if (it == holdingScenes.end()) return;
    WalkGuard guard(*this);
    for (Object* o : scene.Roots()) Destroy(o);
    retiredScenes.push_back(std::move(*it));
    holdingScenes.erase(it);
}

Object* Host::FindWithTag(std::string_view tag) {
    Object* found = nullptr;
    // The persistent scene is searched before the active one, and parents before their children;
    // the first match wins, though the visit runs to its end.
    VisitObjects([&](Object& o) {
        if (!found && o.activeInHierarchy && o.tag == tag) found = &o;
    });
    return found;
}

std::vector<Object*> Host::FindObjectsWithTag(std::string_view tag) {
    std::vector<Object*> out;
    VisitObjects([&](Object& o) {
        if (o.activeInHierarchy && o.tag == tag) out.push_back(&o);
    });
    return out;
}

// Visits living objects of the persistent and active scenes, hidden ones included; holding scenes
// are left out. Roots are reached by index because the callback may create more, which are then
// visited too.
void Host::VisitObjects(const std::function<void(Object&)>& visit) {
    WalkGuard guard(*this);
    for (Scene* s : {&persistentScene, activeScene.get()})
        for (size_t i = 0; i < s->roots.size(); ++i)
            if (s->roots[i]->IsAlive()) s->roots[i]->VisitSubtree(visit);
}

void Host::CollectWalkLists(WalkLists& out) {
    out.physicsStep.clear();
    out.everyFrame.clear();
    for (Scene* s : {&persistentScene, activeScene.get()})
        for (auto& root : s->roots)
            if (root->IsAlive() && root->activeInHierarchy) CollectBehaviours(*root, out);
}

void Host::CollectBehaviours(Object& o, WalkLists& out) {
    // Whether a behaviour is started and enabled is not looked at here. WalkBehaviours() checks
    // that just before each call, since it can change without a new collection.
    if (o.activeInHierarchy)
        for (auto& c : o.components) {
            if (!c->IsAlive() || !c->isBehaviour) continue;
            auto* b = static_cast<Behaviour*>(c.get());
            if (b->hasPhysicsStep) out.physicsStep.push_back(b);
            if (b->hasEveryFrame) out.everyFrame.push_back(b);
        }
    for (auto& child : o.children)
        if (child->IsAlive()) CollectBehaviours(*child, out);
}

// A walk goes over the behaviours shown when it began: what comes to life during it waits for the
// next walk, what is hidden or destroyed during it is passed over. The kept lists are collected
// again only between walks, so a walk running (even a nested one) never sees them change.
template <class Call>
void Host::WalkBehaviours(std::vector<Behaviour*> WalkLists::*which, Call call) {
    // Used only when the kept lists are stale while an outer walk still iterates over them; this
    // walk then collects lists of its own and leaves the kept ones untouched.
    WalkLists nested;
    if (walkListsStale && walksUnderway == 0) {
        CollectWalkLists(walkLists);
        walkListsStale = false;
    } else if (walkListsStale) {
        CollectWalkLists(nested);
    }
    const std::vector<Behaviour*>& list = walkListsStale ? nested.*which : walkLists.*which;
    ++walksUnderway;
    // The caller must hold a WalkGuard: a hook may destroy a behaviour further down the list, and
    // the guard keeps its memory until the walk is over, so IsAlive() can still be asked.
    for (Behaviour* b : list)
        if (b->IsAlive() && b->started && b->IsActiveAndEnabled()) Guarded([b, &call] { call(*b); });
    --walksUnderway;
}

// ---- Lifecycle propagation ----
// Way in: the whole subtree is marked shown first, then hooks run parent before children.
// Way out: the subtree is marked hidden first, then hooks run children before parent.

void Host::Activate(Object& object) {
    WalkGuard guard(*this);
    HierarchyChanged();
    std::vector<Object*> turningOn;
    std::function<void(Object&)> mark = [&](Object& o) {
        // An object switched off by its own flag stops the descent, so its whole subtree stays
        // hidden.
        if (!o.IsAlive() || !o.activeSelf || o.activeInHierarchy) return;
        o.activeInHierarchy = true;
        turningOn.push_back(&o);
        for (Object* c : o.Children()) mark(*c);
    };
    mark(object);
    for (Object* o : turningOn) {
        // Asked again because an earlier hook may have hidden or destroyed this object. If a
        // parent's OnCreated() hides its child, the child is passed over here.
        if (!o->IsAlive() || !o->activeInHierarchy) continue;
        for (Behaviour* b : BehavioursOf(*o))
            if (o->activeInHierarchy && b->IsAlive()) BringToLife(*b);
    }
}

void Host::Deactivate(Object& object) {
    WalkGuard guard(*this);
    HierarchyChanged();
    std::vector<Object*> turningOff;
    std::function<void(Object&)> mark = [&](Object& o) {
        if (!o.activeInHierarchy) return;
        o.activeInHierarchy = false;
        for (Object* c : o.Children()) mark(*c);
        turningOff.push_back(&o);  // post order
    };
    mark(object);
    for (Object* o : turningOff)
        for (Behaviour* b : BehavioursOf(*o)) {
            // Tasks stop before OnDisabled() runs, and also for a behaviour whose enabled hook is
            // not on.
            StopAllTasks(*b);
            DisableBehaviour(*b);
        }
}

void Host::BringToLife(Behaviour& b) {
    WalkGuard guard(*this);
    // OnCreated() runs once in a behaviour's life, at its first showing, even if the behaviour
    // itself is disabled. The check below comes after the hook, since the hook may have disabled
    // the behaviour or already enabled it.
    if (!b.created) {
        b.created = true;
        Guarded([&] { b.OnCreated(); });
    }
    if (b.IsActiveAndEnabled() && !b.enabledHookOn) EnableBehaviour(b);
}

void Host::EnableBehaviour(Behaviour& b) {
    // Set before the hook runs, so that an OnEnabled() that hides its own object is still answered
    // by OnDisabled().
    b.enabledHookOn = true;
    // startPending keeps a behaviour that is hidden and shown again before its start from being
    // queued twice.
    if (!b.started && !b.startPending) {
        b.startPending = true;
        pendingStarts.push_back(&b);
    }
    Guarded([&] { b.OnEnabled(); });
}

void Host::DisableBehaviour(Behaviour& b) {
    if (!b.enabledHookOn) return;
    WalkGuard guard(*this);
    b.enabledHookOn = false;
    Guarded([&] { b.OnDisabled(); });
}

void Host::RunPendingStarts() {
    WalkGuard guard(*this);
    // Works on a copy, so behaviours queued by a start hook wait for the next pass.
    std::vector<Behaviour*> batch = pendingStarts;
    for (Behaviour* b : batch) {
        // Asks the queue before touching the pointer, because an earlier hook in this batch may
        // have had this entry taken out.
        if (std::find(pendingStarts.begin(), pendingStarts.end(), b) == pendingStarts.end()) continue;
        // A behaviour that is hidden or disabled for now stays queued, and starts in a later pass
        // once it is shown.
        if (!b->IsAlive() || b->started || !b->IsActiveAndEnabled()) continue;
        b->started = true;
        b->startPending = false;
        pendingStarts.erase(std::find(pendingStarts.begin(), pendingStarts.end(), b));
        Guarded([b] { b->OnBeforeFirstFrame(); });
    }
}

// ---- Destruction ----

void Host::MarkDestroyed(Object& object) {
    WalkGuard guard(*this);
    HierarchyChanged();
    std::vector<Object*> subtree;
    CollectPreOrder(object, subtree);
    // Dead before the tasks stop: clean-up in a task's frame that destroys this object again
    // must find it gone already.
    std::vector<Behaviour*> owners;
    for (Object* o : subtree) {
        for (Behaviour* b : BehavioursOf(*o)) owners.push_back(b);
        for (auto& c : o->components) c->MarkDead();
        o->MarkDead();
    }
    // Only the top of the subtree is queued; the flush reaches the descendants through it.
    // OnDisabled() and OnDestroyed() run there, not here.
    destroyedObjects.push_back(&object);
    for (Behaviour* b : owners) StopAllTasks(*b);
}

void Host::MarkDestroyed(Component& component) {
    WalkGuard guard(*this);
    HierarchyChanged();
    component.MarkDead();
    destroyedComponents.push_back(&component);
    if (component.IsBehaviour()) StopAllTasks(static_cast<Behaviour&>(component));
}

void Host::FlushDestroyed() {
    if (flushing) return;
    flushing = true;
    ++walkDepth;  // hooks below may destroy more; that lands in the lists and is handled here
    // Pairs the hooks: OnDisabled() runs only if the enabled hook is on, and OnDestroyed() only if
    // OnCreated() has run, so an object that was never shown goes without either.
    auto endOfLife = [this](Component& c) {
        if (!c.IsBehaviour()) return;
        auto& b = static_cast<Behaviour&>(c);
        if (b.enabledHookOn) {
            b.enabledHookOn = false;
            Guarded([&] { b.OnDisabled(); });
        }
        if (b.created) Guarded([&] { b.OnDestroyed(); });
    };
    while (!destroyedComponents.empty() || !destroyedObjects.empty()) {
        HierarchyChanged();  // what the kept list points at is freed below
        // Components go first. If a component and then its object were destroyed, freeing the
        // object first would free the component too and leave a dangling pointer in this queue.
        if (!destroyedComponents.empty()) {
            Component* c = destroyedComponents.front();
            destroyedComponents.erase(destroyedComponents.begin());
            endOfLife(*c);
            auto& list = c->object->components;
            list.erase(std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }));
            continue;
        }
        Object* o = destroyedObjects.front();
        destroyedObjects.erase(destroyedObjects.begin());
        // Children before parents on the way out.
        std::vector<Object*> order;
        std::function<void(Object&)> post = [&](Object& x) {
            for (auto& child : x.children) post(*child);
            order.push_back(&x);
        };
        post(*o);
        // All hooks of the subtree run before anything in it is freed; the erase below then frees
        // the object with its children and components in one go.
        for (Object* x : order)
            for (auto& c : x->components) endOfLife(*c);
        auto& list = o->parent ? o->parent->children : o->scene->roots;
        list.erase(std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == o; }));
    }
    --walkDepth;
    flushing = false;
    // A retired scene goes once its last root has been freed.
    retiredScenes.erase(
        std::remove_if(retiredScenes.begin(), retiredScenes.end(), [](auto& s) { return s->roots.empty(); }),
        retiredScenes.end());
}

// ---- Tasks ----

void Host::StartTask(Behaviour& owner, std::string name, Task task) {
    if (!task.Valid() || shuttingDown) return;
    if (!owner.IsAlive() || !owner.GetObject().ActiveInHierarchy()) {
        log::Error("Task couldn't be started because the object '" +
                   (owner.IsAlive() ? owner.GetObject().name : std::string("?")) + "' is not shown");
        return;
    }
    auto root = std::make_unique<TaskRoot>();
    root->owner = &owner;
    // The token lets ResumeReady() ask whether the owner lives without following the owner
    // pointer.
    root->ownerToken = owner.Token();
    root->name = std::move(name);
    root->root = task.Release();
    root->leaf = root->root;
    root->order = ++taskOrder;
    root->root.promise().root = root.get();
    TaskRoot* t = root.get();
    tasks.push_back(std::move(root));
    // The task runs up to its first wait before StartTask() returns. It may start more tasks and
    // make the vector grow, but each TaskRoot has its own allocation, so t stays valid.
    Resume(*t, t->root);
}

void Host::Resume(TaskRoot& t, Task::Handle from) {
    WalkGuard guard(*this);
    // Saved because a task can start another: the inner Resume() runs to its end, then the outer
    // task is the running one again.
    TaskRoot* outer = runningTask;
    runningTask = &t;
    t.running = true;
    t.wait = {};
    Task::Handle h = from;
    // Trampoline: a frame that ends here hands over to its parent without growing the stack.
    for (;;) {
        // If A awaits B and B awaits C, the end of C brings the loop to B, and the end of B to A.
        // When A ends there is no parent left and the task is finished.
        h.resume();
        if (!h.done()) break;  // suspended at or below h; Suspend() recorded the leaf
        Task::promise_type* parent = h.promise().parent;
        if (!parent) {
            t.finished = true;
            break;
        }
        h = Task::Handle::from_promise(*parent);
        t.leaf = h;
    }
    t.running = false;
    runningTask = outer;
    if (t.finished) {
        if (t.root && t.root.promise().error) {
            try {
                std::rethrow_exception(t.root.promise().error);
            } catch (const std::exception& e) {
                log::Error("Task " + (t.name.empty() ? std::string() : "'" + t.name + "' ") +
                           "ended by an exception: " + e.what());
            } catch (...) {
                log::Error("Task " + (t.name.empty() ? std::string() : "'" + t.name + "' ") +
                           "ended by an exception");
            }
        }
        DestroyTaskFrames(t);
    } else if (t.stopRequested) {
        t.finished = true;
        DestroyTaskFrames(t);
    }
}

void Host::Suspend(Task::Handle leaf, Wait wait) {
    TaskRoot* t = leaf.promise().root;
    assert(t && "a frame task waited outside a started task");
    if (!t) return;
    wait.frame = frameCount;
    wait.inEndOfFrame = inEndOfFrame;
    // Turns a duration into a moment: waiting 2 seconds at time 10 gives 12. The clock is the
    // scaled one, so a timeScale of 0 holds such waits.
    if (wait.kind == Wait::Kind::Seconds) wait.until = time + wait.until;
    t->leaf = leaf;
    t->wait = std::move(wait);
}

void Host::ResumeReady(bool endOfFramePhase) {
    inEndOfFrame = endOfFramePhase;
    // SweepTasks() does nothing while a task runs, so resuming one cannot shift the indexes of
    // this loop.
    size_t count = tasks.size();  // tasks started during this pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        TaskRoot& t = *tasks[i];
        if (t.finished || t.running || !t.ownerToken->alive) continue;
        const Wait& w = t.wait;
        bool ready = false;
        if (endOfFramePhase) {
            // A wait made earlier in the frame is ready in this frame's end phase; one made during
            // the end phase waits for the next frame's.
            ready = w.kind == Wait::Kind::EndOfFrame && !(w.inEndOfFrame && w.frame == frameCount);
        } else {
            switch (w.kind) {
                case Wait::Kind::NextFrame:
                    // A wait made in frame 7 is ready from frame 8 on, even if this pass reaches
                    // it later in frame 7.
                    ready = w.frame < frameCount;
                    break;
                case Wait::Kind::Seconds:
                    ready = w.frame < frameCount && time >= w.until;
                    break;
                // There is no frame check here, so a condition that already holds lets the task go
                // on in the frame in which it began to wait. One that throws is logged, counts as
                // not held and is asked again in the next frame.
                case Wait::Kind::Until: {
                    bool held = false;
                    Guarded([&] { held = w.condition(); });
                    ready = held;
                    break;
                }
                default:
                    break;
            }
        }
        if (ready) Resume(t, t.leaf);
    }
    inEndOfFrame = false;
    SweepTasks();
}

void Host::DestroyTaskFrames(TaskRoot& t) {
    // The handle is taken out first, so that clean-up in the frame that leads back here finds
    // nothing left to destroy.
    Task::Handle h = std::exchange(t.root, {});
    t.leaf = {};
    t.wait = {};
    if (h) {
        // Destructors in the frame may destroy objects; the guard puts off freeing those until the
        // frame is gone.
        WalkGuard guard(*this);
        h.destroy();  // each frame's awaited child is destroyed with it
    }
}

void Host::SweepTasks() {
    // Callers further up the stack may hold a reference to a running task or an index into the
    // list, so finished tasks stay until none runs.
    if (runningTask) return;
    tasks.erase(
        std::remove_if(tasks.begin(), tasks.end(), [](auto& t) { return t->finished && !t->running; }),
        tasks.end());
}

void Host::StopAllTasks(const Behaviour& owner) {
    // An index loop, because clean-up in a destroyed frame may start tasks and make the list grow.
    for (size_t i = 0; i < tasks.size(); ++i) {
        TaskRoot& t = *tasks[i];
        if (t.owner != &owner || t.finished) continue;
        // This covers a task that stops itself and one further out that started the current one;
        // Resume() destroys their frames once they suspend.
        if (t.running) {
            t.stopRequested = true;
        } else {
            t.finished = true;
            DestroyTaskFrames(t);
        }
    }
}

void Host::StopTask(const Behaviour& owner, std::string_view name) {
    // Stops all of the owner's tasks of this name, not just the first; names need not be unique.
    for (size_t i = 0; i < tasks.size(); ++i) {
        TaskRoot& t = *tasks[i];
        if (t.owner != &owner || t.finished || t.name != name) continue;
        if (t.running) {
            t.stopRequested = true;
        } else {
            t.finished = true;
            DestroyTaskFrames(t);
        }
    }
}

// Counts suspended tasks too; one that has been asked to stop no longer counts, though its frame
// may still be executing.
size_t Host::RunningTaskCount(const Behaviour& owner) const {
    return static_cast<size_t>(std::count_if(tasks.begin(), tasks.end(), [&](auto& t) {
        return t->owner == &owner && !t->finished && !t->stopRequested;
    }));
}

size_t Host::RunningTaskCount() const {
    return static_cast<size_t>(
        std::count_if(tasks.begin(), tasks.end(), [](auto& t) { return !t->finished && !t->stopRequested; }));
}

}  // namespace host
