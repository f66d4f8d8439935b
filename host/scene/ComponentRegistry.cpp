#include "host/scene/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "host/core/Host.h"
#include "host/core/Log.h"

namespace host {
namespace {

struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameOfType;
};

// Built on first use: registrations run during static initialisation, in no fixed order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

const std::vector<OperationInfo>& ObjectOperations() {
    static const std::vector<OperationInfo> operations = [] {
        OperationInfo setActive;
        setActive.name = "SetActive";
        setActive.kind = ArgumentKind::Bool;
        setActive.call = [](Identity& target, const Argument& argument) {
            bool on = false;
            if (!detail::Convert(argument, on))
                return detail::ReportBadArgument("SetActive", ArgumentKind::Bool, argument);
            static_cast<Object&>(target).SetActive(on);
        };
        return std::vector<OperationInfo>{setActive};
    }();
    return operations;
}

const char* KindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None:
            return "nothing";
        case ArgumentKind::Bool:
            return "a bool";
        case ArgumentKind::Int:
            return "a whole number";
        case ArgumentKind::Float:
            return "a number";
        case ArgumentKind::Text:
            return "a text";
        case ArgumentKind::Object:
            return "an object";
    }
    return "?";
}

}  // namespace

const OperationInfo* ComponentType::FindOperation(std::string_view operation) const {
    for (auto& op : operations)
        if (op.name == operation) return &op;
    return nullptr;
}

void ComponentRegistry::Register(ComponentType type) {
    auto& registry = TheRegistry();
    registry.nameOfType[type.type] = type.name;
    std::string name = type.name;
    registry.byName.insert_or_assign(std::move(name), std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& byName = TheRegistry().byName;
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) {
    auto& registry = TheRegistry();
    auto found = registry.nameOfType.find(typeid(component));
    if (found == registry.nameOfType.end()) return nullptr;
    return Find(found->second);
}

const OperationInfo* ComponentRegistry::FindObjectOperation(std::string_view name) {
    for (auto& op : ObjectOperations())
        if (op.name == name) return &op;
    return nullptr;
}

const OperationInfo* ComponentRegistry::FindOperation(const Identity& target, std::string_view name) {
    if (dynamic_cast<const Object*>(&target)) return FindObjectOperation(name);
    if (auto* component = dynamic_cast<const Component*>(&target))
        if (auto* type = TypeOf(*component)) return type->FindOperation(name);
    return nullptr;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    if (auto* type = TypeOf(component)) return type->name;
    int status = 0;
    const char* mangled = typeid(component).name();
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

int SendMessage(Object& object, std::string_view operation, const Argument& argument) {
    if (!object.IsAlive()) return 0;
    Host::WalkGuard guard(object.GetHost());  // a receiver may destroy the ones after it
    int ran = 0;
    for (Component* component : object.Components()) {
        if (!component->IsAlive()) continue;  // an earlier receiver may have destroyed it
        auto* type = ComponentRegistry::TypeOf(*component);
        const OperationInfo* op = type ? type->FindOperation(operation) : nullptr;
        if (!op) continue;
        op->call(*component, argument);
        ++ran;
    }
    return ran;
}

namespace detail {

void ReportBadArgument(const std::string& operation, ArgumentKind takes, const Argument& given) {
    static const char* GIVEN[] = {"nothing", "a bool", "a whole number", "a number", "a text", "an object"};
    log::Error("Operation " + operation + " takes " + KindName(takes) + ", not " + GIVEN[given.index()]);
}

void InvokeSceneListener(const SceneListener& listener, const Argument& eventArgument) {
    Identity* target = nullptr;
    if (Object* o = listener.object.Get())
        target = o;
    else if (Component* c = listener.component.Get())
        target = c;
    if (!target) return;  // destroyed since the scene set it
    const OperationInfo* op = ComponentRegistry::FindOperation(*target, listener.operation);
    if (!op) return;  // checked when the scene was read
    op->call(*target, listener.argument ? *listener.argument : eventArgument);
}

}  // namespace detail

}  // namespace host
