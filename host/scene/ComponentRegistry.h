#pragma once
// Component types by name: what scene data, template copies and tree printing know of a type.
//
// A type lists its scene-set fields (host/scene/SceneFields.h) and, when scene events or code call
// operations on it by name, its operations:
//
//   class Door : public host::Behaviour {
//   public:
//       bool locked = false;
//       void Open();
//       void SetLocked(bool on);
//       static constexpr auto Fields() { return std::make_tuple(host::json::Field("locked", &Door::locked));
//       } static constexpr auto Operations() {
//           return std::make_tuple(host::Operation("Open", &Door::Open), host::Operation("SetLocked",
//           &Door::SetLocked));
//       }
//   };
//   HOST_COMPONENT(Door);   // once, in a .cpp (or a test) at namespace scope
//
// Operations take nothing, a bool, an int (or an enumeration, as its whole number), a float, a text
// or an object; what they return is dropped. An object has the operation "SetActive" (bool) of its own.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "host/core/Object.h"
#include "host/formats/Text.h"
#include "host/scene/SceneEvent.h"
#include "host/scene/SceneFields.h"

namespace host {

enum class ArgumentKind { None, Bool, Int, Float, Text, Object };

struct OperationInfo {
    std::string name;
    ArgumentKind kind = ArgumentKind::None;
    // The target is the component (or, for object operations, the object).
    std::function<void(Identity& target, const Argument& argument)> call;
};

template <class C, class R, class... P>
struct OperationRef {
    std::string_view name;
    R (C::*method)(P...);
};

template <class C, class R, class... P>
constexpr OperationRef<C, R, P...> Operation(std::string_view name, R (C::*method)(P...)) {
    static_assert(sizeof...(P) <= 1, "operations take at most one argument");
    return {name, method};
}

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(Object&)> add;
    std::function<bool(const Component&)> isInstance;
    std::function<void(Component&, const nlohmann::json& fields, scene::ReadContext&)> readFields;
    std::function<void(const Component& from, Component& to, const scene::CopyContext&)> copyFields;
    std::function<void(const Component&, std::string& out)> printFields;
    std::vector<OperationInfo> operations;

    const OperationInfo* FindOperation(std::string_view operation) const;
};

class ComponentRegistry {
public:
    // A second registration of a name replaces the first.
    static void Register(ComponentType type);
    static const ComponentType* Find(std::string_view name);
    // The registration of the component's own (most derived) type, or nothing.
    static const ComponentType* TypeOf(const Component& component);
    // The operation of that name on an object ("SetActive"), or nothing.
    static const OperationInfo* FindObjectOperation(std::string_view name);
    // The operation of that name for the target, an object or a component, or nothing.
    static const OperationInfo* FindOperation(const Identity& target, std::string_view name);
    // The type's registered name, or its C++ name when it has none.
    static std::string NameOf(const Component& component);
};

// Runs the operation named `operation` on every component of `object` whose type has it; returns
// how many ran. Components whose operation takes another kind of argument are skipped with an error.
int SendMessage(Object& object, std::string_view operation, const Argument& argument = {});

namespace detail {

template <class T>
concept HasFields = requires {
    T::Fields();
};
// A type may keep some field values out of printouts.
template <class T>
concept HasMaskedFields = requires(const T& t, std::string_view key) {
    { t.MaskedInPrint(key) } -> std::convertible_to<bool>;
};

// A type may add what it holds at run time (not scene-set) to printouts, after its fields.
template <class T>
concept HasPrintedState = requires(const T& t, std::string& out) {
    t.PrintState(out);
};

template <class T>
concept HasOperations = requires {
    T::Operations();
};

// Hands the argument to a parameter of type P, or says it cannot.
template <class P>
bool Convert(const Argument& argument, P& out) {
    using V = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<V, bool>) {
        if (auto* b = std::get_if<bool>(&argument)) return out = *b, true;
    } else if constexpr (std::is_same_v<V, int>) {
        if (auto* i = std::get_if<int>(&argument)) return out = *i, true;
    } else if constexpr (std::is_enum_v<V>) {
        // Scenes write an enumeration as its whole number.
        if (auto* i = std::get_if<int>(&argument)) return out = static_cast<V>(*i), true;
    } else if constexpr (std::is_same_v<V, float>) {
        if (auto* f = std::get_if<float>(&argument)) return out = *f, true;
        if (auto* i = std::get_if<int>(&argument)) return out = static_cast<float>(*i), true;
    } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
        if (auto* s = std::get_if<std::string>(&argument)) return out = *s, true;
    } else if constexpr (std::is_same_v<V, Object*>) {
        if (auto* o = std::get_if<Ref<Object>>(&argument)) return out = o->Get(), true;
        if (std::holds_alternative<std::monostate>(argument)) return out = nullptr, true;
    } else {
        static_assert(!sizeof(V),
                      "operations take a bool, an int, an enumeration, a float, a text or an object");
    }
    return false;
}

template <class P>
constexpr ArgumentKind KindOf() {
    using V = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<V, bool>) return ArgumentKind::Bool;
    if constexpr (std::is_same_v<V, int> || std::is_enum_v<V>) return ArgumentKind::Int;
    if constexpr (std::is_same_v<V, float>) return ArgumentKind::Float;
    if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>)
        return ArgumentKind::Text;
    if constexpr (std::is_same_v<V, Object*>) return ArgumentKind::Object;
    return ArgumentKind::None;
}

void ReportBadArgument(const std::string& operation, ArgumentKind takes, const Argument& given);

template <class T, class C, class R, class... P>
OperationInfo MakeOperation(const OperationRef<C, R, P...>& ref) {
    OperationInfo info;
    info.name = std::string(ref.name);
    auto method = ref.method;
    if constexpr (sizeof...(P) == 0) {
        info.kind = ArgumentKind::None;
        info.call = [method](Identity& target, const Argument&) { (static_cast<T&>(target).*method)(); };
    } else {
        using Param = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<P...>>>;
        info.kind = KindOf<Param>();
        std::string name = info.name;
        info.call = [method, name](Identity& target, const Argument& argument) {
            Param value{};
            if (!Convert(argument, value)) return ReportBadArgument(name, KindOf<Param>(), argument);
            (static_cast<T&>(target).*method)(value);
        };
    }
    return info;
}

}  // namespace detail

template <class T>
bool RegisterComponent(std::string_view name) {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    ComponentType type;
    type.name = std::string(name);
    type.type = typeid(T);
    type.add = [](Object& o) -> Component* { return o.AddComponent<T>(); };
    type.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (detail::HasFields<T>) {
        type.readFields = [](Component& c, const nlohmann::json& fields, scene::ReadContext& context) {
            scene::detail::ReadFields(fields, static_cast<T&>(c), context);
        };
        type.copyFields = [](const Component& from, Component& to, const scene::CopyContext& context) {
            scene::detail::CopyValue(static_cast<const T&>(from), static_cast<T&>(to), context);
        };
        type.printFields = [](const Component& c, std::string& out) {
            std::apply(
                [&](const auto&... fields) {
                    auto printOne = [&](const auto& field) {
                        out += ' ';
                        out += field.key;
                        out += '=';
                        const auto& value = static_cast<const T&>(c).*(field.member);
                        if constexpr (detail::HasMaskedFields<T>) {
                            // Secrets (a password being typed) never reach a printout.
                            if (static_cast<const T&>(c).MaskedInPrint(field.key)) {
                                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                                    out += '"' + text::Masked(value) + '"';
                                else
                                    out += "(masked)";
                                return;
                            }
                        }
                        scene::detail::PrintValue(out, value);
                    };
                    (printOne(fields), ...);
                },
                T::Fields());
        };
    } else {
        type.readFields = [](Component&, const nlohmann::json&, scene::ReadContext&) {};
        type.copyFields = [](const Component&, Component&, const scene::CopyContext&) {};
        type.printFields = [](const Component&, std::string&) {};
    }
    if constexpr (detail::HasPrintedState<T>) {
        type.printFields = [printFields = std::move(type.printFields)](const Component& c, std::string& out) {
            printFields(c, out);
            static_cast<const T&>(c).PrintState(out);
        };
    }
    if constexpr (detail::HasOperations<T>) {
        std::apply(
            [&](const auto&... ops) { (type.operations.push_back(detail::MakeOperation<T>(ops)), ...); },
            T::Operations());
    }
    ComponentRegistry::Register(std::move(type));
    return true;
}

}  // namespace host

// Registers a component type under its own (unqualified) name, once per program.
#define HOST_COMPONENT(Type)                                              \
    [[maybe_unused]] static const bool HOST_COMPONENT_REGISTERED_##Type = \
        ::host::RegisterComponent<Type>(#Type)
