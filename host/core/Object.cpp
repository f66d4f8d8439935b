/*
 * Computes world poses by climbing the parent chain, and carries out changes to the object tree
 * and to what is shown or enabled. Each object is owned by its parent's child list or, without a
 * parent, by its scene's root list, so moving it means moving its owning pointer between or within
 * lists. Changes of structure are reported to the host through HierarchyChanged, and the host is
 * also asked to activate, deactivate or destroy. Destroyed entries can still sit in the lists, so
 * lookups test IsAlive.
 */
#include "host/core/Object.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "host/core/Host.h"

namespace host {

// ---- Transform ----

Vector3 Transform::Position() const {
    // The parent's TransformPoint applies the parent's own scale, rotation and position and then
    // climbs on. Nothing is cached, so the cost grows with depth.
    Object* parent = owner.Parent();
    return parent ? parent->GetTransform().TransformPoint(localPosition) : localPosition;
}

Quaternion Transform::Rotation() const {
    Object* parent = owner.Parent();
    return parent ? parent->GetTransform().Rotation() * localRotation : localRotation;
}

// Scale comes first, then rotation, then position. With position (1, 0, 0), scale 2 and a 90
// degree turn about y, the point (0, 0, 3) becomes (0, 0, 6), then (6, 0, 0), then (7, 0, 0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 inParent = localPosition + localRotation * Vector3::Scale(localScale, local);
    Object* parent = owner.Parent();
    return parent ? parent->GetTransform().TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse: the recursion brings the point into the parent's space before
// this object's position, rotation and scale are removed. Inverse only negates x, y and z, so
// localRotation must be of unit length.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Object* parent = owner.Parent();
    Vector3 inParent = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    Vector3 local = localRotation.Inverse() * (inParent - localPosition);
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(local.x, localScale.x), safeDiv(local.y, localScale.y), safeDiv(local.z, localScale.z)};
}

void Transform::SetPosition(Vector3 world) {
    Object* parent = owner.Parent();
    localPosition = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
}

// Rotation is parent * local, so the local part is the parent's inverse times the wanted world
// rotation.
void Transform::SetRotation(Quaternion world) {
    Object* parent = owner.Parent();
    localRotation = parent ? parent->GetTransform().Rotation().Inverse() * world : world;
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    if (axis.Normalized() == Vector3::Zero()) return;
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        localRotation = (localRotation * turn).Normalized();  // repeated turns would drift off unit length
    else
        SetRotation((turn * Rotation()).Normalized());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 direction = target - Position();
    // LookRotation answers a zero direction with identity, which would reset the rotation;
    // returning here keeps it.
    if (direction.Normalized() == Vector3::Zero()) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

// ---- Component and behaviour ----

Transform& Component::GetTransform() const {
    return object->GetTransform();
}

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    // The host's pendingStarts holds plain pointers, so one left behind would dangle. A behaviour
    // may also outlive the host, hence the Exists test.
    if (startPending && Host::Exists()) {
        auto& pending = Host::Current().pendingStarts;
        pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
    }
}

// The flag is stored even while the object is hidden, but the host is told only when the object is
// alive and shown.
void Behaviour::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    if (!IsAlive() || !GetObject().ActiveInHierarchy()) return;
    Host& host = GetObject().GetHost();
    if (on)
        host.BringToLife(*this);
    else
        host.DisableBehaviour(*this);
}

void Behaviour::StartTask(Task task) {
    GetObject().GetHost().StartTask(*this, {}, std::move(task));
}
void Behaviour::StartTask(std::string name, Task task) {
    GetObject().GetHost().StartTask(*this, std::move(name), std::move(task));
}
void Behaviour::StopAllTasks() {
    GetObject().GetHost().StopAllTasks(*this);
}
void Behaviour::StopTask(std::string_view name) {
    GetObject().GetHost().StopTask(*this, name);
}
size_t Behaviour::RunningTaskCount() const {
    return GetObject().GetHost().RunningTaskCount(*this);
}

// ---- Object ----

Object::Object(Host& host, std::string name) : name(std::move(name)), host(&host) {}

Object::~Object() = default;

// The object pointer is set only here, after the component's constructor has run, so a constructor
// cannot use GetObject. BringToLife comes last: whatever it runs finds the component already in
// the list.
void Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    component->isBehaviour = behaviour != nullptr;
    components.push_back(std::move(component));
    host->HierarchyChanged();
    if (behaviour && IsAlive() && activeInHierarchy) host->BringToLife(*behaviour);
}

// Under a hidden parent only activeSelf changes, and the object stays hidden. A root takes the
// scene's live flag in place of a parent's state.
void Object::SetActive(bool on) {
    if (activeSelf == on || !IsAlive()) return;
    activeSelf = on;
    if (!on) ++host->hideCount;
    bool parentShown = parent ? parent->activeInHierarchy : scene->live;
    if (on && parentShown && !activeInHierarchy)
        host->Activate(*this);
    else if (!on && activeInHierarchy)
        host->Deactivate(*this);
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose has to be read before the parent changes, since it is computed through the
    // parent.
    Vector3 worldPos = transform.Position();
    Quaternion worldRot = transform.Rotation();

    auto& from = parent ? parent->children : scene->roots;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    host->HierarchyChanged();
    parent = newParent;
    if (newParent) {
        newParent->children.push_back(std::move(self));
        if (newParent->scene != scene) {
            Scene* target = newParent->scene;
            VisitSubtree([target](Object& o) { o.scene = target; });
        }
    } else {
        scene->roots.push_back(std::move(self));
    }
    // Only position and rotation are kept; localScale stays, so the world size can change with the
    // new parent. The pose is set before Activate or Deactivate, so code run by them sees the
    // final one.
    if (keepWorldPose) {
        transform.SetPosition(worldPos);
        transform.SetRotation(worldRot);
    }
    bool shown = activeSelf && (parent ? parent->activeInHierarchy : scene->live);
    if (shown && !activeInHierarchy)
        host->Activate(*this);
    else if (!shown && activeInHierarchy)
        host->Deactivate(*this);
}

// The result is a copy of the list, so a caller may reparent or destroy children while looping
// over it.
std::vector<Object*> Object::Children() const {
    std::vector<Object*> out;
    for (auto& c : children)
        if (c->IsAlive()) out.push_back(c.get());
    return out;
}

size_t Object::ChildCount() const {
    return static_cast<size_t>(
        std::count_if(children.begin(), children.end(), [](auto& c) { return c->IsAlive(); }));
}

Object* Object::Child(size_t index) const {
    // The index drops only at living children, because && skips the decrement for the others. With
    // A, a destroyed B and C, Child(1) is C.
    for (auto& c : children)
        if (c->IsAlive() && index-- == 0) return c.get();
    return nullptr;
}

Object* Object::FindChild(std::string_view childName) const {
    for (auto& c : children)
        if (c->IsAlive() && c->name == childName) return c.get();
    return nullptr;
}

int Object::SiblingIndex() const {
    const auto& list = parent ? parent->children : scene->roots;
    int index = 0;
    for (auto& c : list) {
        if (c.get() == this) return index;
        if (c->IsAlive()) ++index;
    }
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent ? parent->children : scene->roots;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    list.erase(it);
    // Count only living siblings when placing.
    auto pos = list.begin();
    // This object is already out of the list, so index counts the others. Moving A to 2 in A, B,
    // C, D passes B and C and gives B, C, A, D. An index of 0 or less means the front, one past
    // the end the back.
    for (int living = 0; pos != list.end() && living < index; ++pos)
        if ((*pos)->IsAlive()) ++living;
    list.insert(pos, std::move(self));
    host->HierarchyChanged();
}

void Object::SetAsLastSibling() {
    // Lists move each row they build to the end: no walk over the siblings to place it.
    auto& list = parent ? parent->children : scene->roots;
    if (list.back().get() == this) return;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    list.erase(it);
    list.push_back(std::move(self));
    host->HierarchyChanged();
}

void Object::MoveChildrenToEnd(const std::vector<Object*>& inOrder) {
    // Each child goes where its last mention puts it, as repeated moves would leave it.
    std::unordered_map<const Object*, size_t> lastMention;
    lastMention.reserve(inOrder.size());
    for (size_t i = 0; i < inOrder.size(); ++i)
        if (inOrder[i] && inOrder[i]->parent == this) lastMention[inOrder[i]] = i;
    if (lastMention.empty()) return;
    // There is one slot per mention, and only a child's last mention fills its slot. For children
    // A, B, C, D and the order C, A, C, the slots hold nothing, A, C, and the result is B, D, A,
    // C.
    std::vector<std::unique_ptr<Object>> reordered, moved(inOrder.size());
    reordered.reserve(children.size());
    for (auto& child : children) {
        auto found = lastMention.find(child.get());
        if (found != lastMention.end())
            moved[found->second] = std::move(child);
        else
            reordered.push_back(std::move(child));
    }
    for (auto& child : moved)
        if (child) reordered.push_back(std::move(child));
    children = std::move(reordered);
    host->HierarchyChanged();
}

void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = this; o; o = o->parent)
        if (o == &ancestor) return true;
    return false;
}

std::vector<Component*> Object::Components() const {
    std::vector<Component*> out;
    for (auto& c : components)
        if (c->IsAlive()) out.push_back(c.get());
    return out;
}

void Object::VisitSubtree(const std::function<void(Object&)>& visit) {
    if (!IsAlive()) return;
    // Memory of destroyed objects goes only when the host is no longer walking, so the guard keeps
    // this object and its list valid if the visitor destroys something. Each child is tested again
    // just before the descent.
    Host::WalkGuard guard(*host);
    visit(*this);
    // Index loop: the visitor may add children.
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->IsAlive()) children[i]->VisitSubtree(visit);
}

std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> out;
    for (auto& r : roots)
        if (r->IsAlive()) out.push_back(r.get());
    return out;
}

// Null and already destroyed objects are passed over, so a second call does not mark the object
// again.
void Destroy(Object* object) {
    if (object && object->IsAlive()) object->GetHost().MarkDestroyed(*object);
}

void Destroy(Component* component) {
    if (component && component->IsAlive()) component->GetObject().GetHost().MarkDestroyed(*component);
}

}  // namespace host
