#pragma once
// Scene objects, their components and behaviours.
//
// Life of a behaviour, as the host calls it:
//   OnCreated      once, the first time its object is shown in the hierarchy
//   OnEnabled      each time it becomes enabled while its object is shown in the hierarchy
//   OnBeforeFirstFrame  once, before its first OnPhysicsStep or OnEveryFrame
//   OnEveryFrame / OnPhysicsStep while enabled and shown
//   OnDisabled     each time it stops being enabled-and-shown (also before OnDestroyed)
//   OnDestroyed    once, if OnCreated ran, when the object or the behaviour is destroyed
// Parents come before children on the way in, children before parents on the way out.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "host/core/Math.h"
#include "host/core/Ref.h"

namespace host {

class Host;
class Object;
class Scene;
class Task;
class Collider;
struct ControllerHitInfo;

// Which axes a turn is about: the object's own, or the world's.
enum class Space { Self, World };

class Transform {
public:
    explicit Transform(Object& owner) : owner(owner) {}

    Vector3 localPosition = Vector3::Zero();
    Quaternion localRotation = Quaternion::Identity();
    Vector3 localScale = Vector3::One();

    Vector3 Position() const;
    Quaternion Rotation() const;
    void SetPosition(Vector3 world);
    void SetRotation(Quaternion world);

    // Points go through position, rotation and scale; directions through the rotation alone.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;  // a zero scale axis gives 0
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    // Turns by `degrees` about `axis` (need not be normalised), an axis of the object's own
    // (Self) or of the world; the position stays. A zero axis turns nothing.
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    // Turns forward onto the target with up as close to `worldUp` as it can be. A target at the
    // object's own position leaves the rotation as it is.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) {
        LookAt(target.Position(), worldUp);
    }

private:
    Object& owner;
};

class Component : public Identity {
public:
    ~Component() override = default;

    Object& GetObject() const { return *object; }
    Transform& GetTransform() const;
    bool IsBehaviour() const { return isBehaviour; }

protected:
    Component() = default;

private:
    friend class Object;
    friend class Host;
    Object* object = nullptr;
    bool isBehaviour = false;
};

class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    // Enabled and its object shown in the hierarchy.
    bool IsActiveAndEnabled() const;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnBeforeFirstFrame() {}
    virtual void OnEveryFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnTap() {}
    virtual void OnControllerHit(const ControllerHitInfo&) {}

    // Starts a frame task owned by this behaviour; its first step runs during the call.
    // Refused (logged as an error) while the object is not shown in the hierarchy.
    void StartTask(Task task);
    void StartTask(std::string name, Task task);
    void StopAllTasks();
    void StopTask(std::string_view name);
    size_t RunningTaskCount() const;

private:
    friend class Object;
    friend class Host;
    bool enabled = true;
    bool created = false;
    bool enabledHookOn = false;  // OnEnabled ran and OnDisabled has not yet
    bool started = false;
    bool startPending = false;
    // Whether the type has its own OnPhysicsStep / OnEveryFrame: the walks pass over the rest,
    // whose hook does nothing.
    bool hasPhysicsStep = true;
    bool hasEveryFrame = true;
};

namespace detail {
// Satisfied when T takes the hook from Behaviour as it is (the type of &T::hook names the class
// that declares it); an override that cannot be seen from here counts as one.
template <class T>
concept InheritsPhysicsStep = std::is_same_v<decltype(&T::OnPhysicsStep), void (Behaviour::*)()>;
template <class T>
concept InheritsEveryFrame = std::is_same_v<decltype(&T::OnEveryFrame), void (Behaviour::*)()>;
}  // namespace detail

class Object : public Identity {
public:
    ~Object() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool on);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    Object* Parent() const { return parent; }
    // Keeps the world pose unless told otherwise.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    // Living children, in sibling order.
    std::vector<Object*> Children() const;
    size_t ChildCount() const;
    Object* Child(size_t index) const;
    Object* FindChild(std::string_view childName) const;  // direct child by name
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Puts these children after all the others, in the order given, as SetAsLastSibling on each
    // in turn would, in one pass; the other children keep their order. Objects that are not
    // children of this one are passed over.
    void MoveChildrenToEnd(const std::vector<Object*>& inOrder);
    void SetAsFirstSibling();
    bool IsChildOf(const Object& ancestor) const;  // true for the object itself too
    Scene* GetScene() const { return scene; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            Behaviour* b = raw;
            b->hasPhysicsStep = !detail::InheritsPhysicsStep<T>;
            b->hasEveryFrame = !detail::InheritsEveryFrame<T>;
        }
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (c->IsAlive())
                if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (c->IsAlive())
                if (auto* t = As<T>(c.get())) out.push_back(t);
        return out;
    }
    // Own object first, then the subtree depth first; shown objects only unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const {
        T* found = nullptr;
        const_cast<Object*>(this)->VisitSubtree([&](Object& o) {
            if (found || (!includeHidden && !o.ActiveInHierarchy())) return;
            found = o.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const {
        std::vector<T*> out;
        const_cast<Object*>(this)->VisitSubtree([&](Object& o) {
            if (!includeHidden && !o.ActiveInHierarchy()) return;
            for (T* t : o.GetComponents<T>()) out.push_back(t);
        });
        return out;
    }
    // Own object first, then each parent upwards.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // Whether a living component of type T passes `test`; nothing is collected, for queries
    // asked every frame.
    template <class T, class F>
    bool AnyComponent(F&& test) const {
        for (auto& c : components)
            if (c->IsAlive())
                if (auto* t = As<T>(c.get()); t && test(*t)) return true;
        return false;
    }
    std::vector<Component*> Components() const;

    // Depth first, parent before children, living objects only.
    void VisitSubtree(const std::function<void(Object&)>& visit);
    // Living children in sibling order, for visitors that only read (no hook runs, nothing
    // changes): nothing is collected or guarded.
    template <class F>
    void ReadChildren(F&& visit) {
        for (auto& c : children)
            if (c->IsAlive()) visit(*c);
    }

    Host& GetHost() const { return *host; }

private:
    friend class Host;
    friend class Scene;
    friend class Component;
    Object(Host& host, std::string name);
    // A dynamic cast that answers the commonest lookup, a component of exactly the type asked,
    // by comparing type identities first (lookups run every frame).
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>)
            if (&typeid(*c) == &typeid(T)) return static_cast<T*>(c);
        return dynamic_cast<T*>(c);
    }
    void Attach(std::unique_ptr<Component> component);

    Host* host;
    Scene* scene = nullptr;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Transform transform{*this};
    bool activeSelf = true;
    bool activeInHierarchy = false;
};

// A set of root objects. The host always has the persistent scene (objects that survive scene
// switches) and one active scene. Holding scenes keep templates: their objects are never shown,
// never walked by the frame loop and never found.
class Scene {
public:
    explicit Scene(std::string name, bool live = true) : name(std::move(name)), live(live) {}
    const std::string& Name() const { return name; }
    // Where the scene was read from: a package scene file or a scene path inside a bundle.
    const std::string& Path() const { return path; }
    bool IsLive() const { return live; }
    std::vector<Object*> Roots() const;

private:
    friend class Host;
    friend class Object;
    std::string name;
    std::string path;
    bool live = true;
    std::vector<std::unique_ptr<Object>> roots;
};

inline bool Behaviour::IsActiveAndEnabled() const {
    return enabled && IsAlive() && GetObject().ActiveInHierarchy();
}

// Destroys an object with its subtree, or one component. Refs read empty at once; the hooks
// run and the memory goes when the host is no longer walking its objects.
void Destroy(Object* object);
void Destroy(Component* component);

}  // namespace host
