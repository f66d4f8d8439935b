#include "host/scene/Instantiate.h"

#include <optional>
#include <utility>
#include <vector>

#include "host/core/Host.h"
#include "host/core/HostScoped.h"
#include "host/core/Log.h"
#include "host/scene/ComponentRegistry.h"

namespace host {
namespace {

// Copies are built where nothing comes to life, then moved into place.
struct CopyBench {
    Scene* scene = nullptr;
};

Scene& Bench() {
    auto& bench = HostScoped<CopyBench>::Get();
    if (!bench.scene) bench.scene = &Host::Current().CreateHoldingScene("copies");
    return *bench.scene;
}

// The first component in the subtree that cannot be copied, or nothing.
const Component* Uncopyable(const Object& original) {
    const Component* found = nullptr;
    const_cast<Object&>(original).VisitSubtree([&](Object& o) {
        for (Component* c : o.Components())
            if (!found && !ComponentRegistry::TypeOf(*c)) found = c;
    });
    return found;
}

using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

Object* CopyTree(const Object& original, Object* parentCopy, scene::CopyContext& context,
                 ComponentPairs& pairs) {
    Host& host = Host::Current();
    Object* copy = parentCopy ? host.CreateObject(original.name, parentCopy, original.ActiveSelf())
                              : host.CreateObjectIn(Bench(), original.name, false);
    copy->tag = original.tag;
    copy->layer = original.layer;
    const Transform& from = original.GetTransform();
    Transform& to = copy->GetTransform();
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    context.copies[&original] = copy;
    for (Component* c : original.Components()) {
        const ComponentType* type = ComponentRegistry::TypeOf(*c);
        Component* made = type->add(*copy);
        if (c->IsBehaviour())
            static_cast<Behaviour*>(made)->SetEnabled(static_cast<const Behaviour*>(c)->IsEnabled());
        context.copies[c] = made;
        pairs.emplace_back(c, made);
    }
    for (Object* child : original.Children()) CopyTree(*child, copy, context, pairs);
    return copy;
}

Object* Copy(const Object& original, Object* parent, std::optional<std::pair<Vector3, Quaternion>> pose) {
    if (!original.IsAlive()) {
        log::Error("A destroyed object cannot be copied");
        return nullptr;
    }
    if (const Component* bad = Uncopyable(original)) {
        log::Error("Object " + original.name + " cannot be copied: its component " +
                   ComponentRegistry::NameOf(*bad) + " has no registered type");
        return nullptr;
    }
    Vector3 worldPosition = original.GetTransform().Position();
    Quaternion worldRotation = original.GetTransform().Rotation();

    scene::CopyContext context;
    ComponentPairs pairs;
    Object* copy = CopyTree(original, nullptr, context, pairs);
    for (auto& [from, to] : pairs) ComponentRegistry::TypeOf(*from)->copyFields(*from, *to, context);

    // Placed while still hidden, so the hooks see the copy where it belongs.
    Host& host = Host::Current();
    if (parent && parent->IsAlive())
        copy->SetParent(parent, false);
    else
        host.MoveToScene(*copy, host.ActiveScene());
    if (pose) {
        copy->GetTransform().SetPosition(pose->first);
        copy->GetTransform().SetRotation(pose->second);
    } else if (!parent) {
        copy->GetTransform().SetPosition(worldPosition);
        copy->GetTransform().SetRotation(worldRotation);
    }
    copy->SetActive(original.ActiveSelf());
    return copy;
}

}  // namespace

Object* Instantiate(const Object& original, Object* parent) {
    return Copy(original, parent, std::nullopt);
}

Object* Instantiate(const Object& original, Vector3 position, Quaternion rotation, Object* parent) {
    return Copy(original, parent, std::make_pair(position, rotation));
}

}  // namespace host
