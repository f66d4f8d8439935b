#pragma once
// Scene-set fields: how one field value is read from scene data, copied into a template's copy
// and printed. Component types and nested records list their fields once, as records do:
//
//   static constexpr auto Fields() {
//       return std::make_tuple(host::json::Field("speed", &Walker::speed),
//                              host::json::Field("target", &Walker::target));
//   }
//
// Field types and their data:
//   bool, int, float, std::string, enums (a whole number)
//   Vector2 {"x","y"}; Vector3 {"x","y","z"}; Quaternion as Euler degrees {"x","y","z"}; Color
//   {"r","g","b","a"} or
//   "#RRGGBB" / "#RRGGBBAA"
//   Curve {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}, tangents 0 when left out
//   Ref<Object>, Ref<T> of a component type: {"ref": "id"} names an object or a component of the
//   same file ({"ref": "id", "type": "Slider"} the object's component of that registered type);
//   a Ref<Object> may also name a template: {"asset": "Name"}; null leaves it empty
//   AssetRef<"Type">: {"asset": "Name"} or "Name"
//   Ref<Sprite>, Ref<Texture>: {"asset": "Name"} or "Name", the loaded sprite or texture of that
//   name (host/media/PictureAsset.h); one that is not loaded is reported
//   SceneEvent<...>: [{"target": {"ref": "id"}, "operation": "Name", "argument": value}, ...]
//   std::vector of any of these, and nested records (structs with Fields()).
// A value of the wrong shape leaves the field as it was, with a warning.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "host/assets/Asset.h"
#include "host/core/Color.h"
#include "host/core/Curve.h"
#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/SceneEvent.h"

namespace host::scene {

// What reading a file knows: its ids, its templates and assets, where to say what is wrong.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // The object or component that has this id in the file, or nothing.
    virtual Identity* FindId(std::string_view id) = 0;
    // The root of the template of that name, or nothing.
    virtual Object* FindTemplate(std::string_view name) = 0;
    // The loaded asset of that type and name, or nothing.
    virtual std::shared_ptr<Asset> FindAsset(std::string_view type, std::string_view name) = 0;
    // A warning about the file being read.
    void Warn(const std::string& text) {
        ++warnings;
        Report(text);
    }
    int WarningCount() const { return warnings; }

protected:
    virtual void Report(const std::string& text) = 0;

private:
    int warnings = 0;
};

// Originals and their copies, so references inside a copied subtree point into the copy.
struct CopyContext {
    std::unordered_map<const Identity*, Identity*> copies;

    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto found = copies.find(original);
        return found == copies.end() ? original : static_cast<T*>(found->second);
    }
};

namespace detail {

using json::detail::IsVector;
using json::detail::UNSUPPORTED;

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// Host objects that scenes name as assets: sprites, textures.
template <class T>
concept AssetBacked = requires {
    T::ASSET_TYPE;
};

template <class T>
struct IsAssetRef : std::false_type {};
template <AssetTypeName N>
struct IsAssetRef<AssetRef<N>> : std::true_type {};

bool ReadBool(const nlohmann::json& value, bool& out);
bool ReadVector2(const nlohmann::json& value, Vector2& out);
bool ReadQuaternion(const nlohmann::json& value, Quaternion& out);
bool ReadColor(const nlohmann::json& value, Color& out);
bool ReadCurve(const nlohmann::json& value, Curve& out);
// The object or component named by {"ref": ...}; the component of "type" when given.
Identity* ResolveRef(const nlohmann::json& value, ReadContext& context);
Object* ResolveObject(const nlohmann::json& value, ReadContext& context);
Component* ResolveComponent(const nlohmann::json& value, ReadContext& context);
bool ReadListeners(const nlohmann::json& value, std::vector<SceneListener>& out, ReadContext& context);
bool ReadAssetName(const nlohmann::json& value, std::string& out);
// What the loaded asset of `type` that `value` names stands for, or nothing.
Identity* ResolveHeld(const nlohmann::json& value, std::string_view type, ReadContext& context);
void CopyListeners(const std::vector<SceneListener>& from, std::vector<SceneListener>& to,
                   const CopyContext& context);

void PrintFloat(std::string& out, float value);
void PrintString(std::string& out, std::string_view value);
void PrintVector2(std::string& out, const Vector2& value);
void PrintVector3(std::string& out, const Vector3& value);
void PrintQuaternion(std::string& out, const Quaternion& value);
void PrintColor(std::string& out, const Color& value);
void PrintCurve(std::string& out, const Curve& value);
void PrintObjectRef(std::string& out, const Object* target);
void PrintComponentRef(std::string& out, const Component* target);
void PrintHeld(std::string& out, std::string_view type, const std::string* name);
void PrintListeners(std::string& out, const std::vector<SceneListener>& listeners, size_t codeListeners);

std::string Describe(const nlohmann::json& value);

template <class T>
bool ReadValue(const nlohmann::json& value, T& out, ReadContext& context);

template <class T>
void ReadFields(const nlohmann::json& tree, T& out, ReadContext& context) {
    std::apply(
        [&](const auto&... fields) {
            auto readOne = [&](const auto& field) {
                auto found = tree.find(field.key);
                if (found == tree.end()) return;
                int before = context.WarningCount();
                // Said once: a reference that names nothing has been reported already.
                if (!ReadValue(*found, out.*(field.member), context) && context.WarningCount() == before)
                    context.Warn("field \"" + std::string(field.key) + "\" cannot take " + Describe(*found));
            };
            (readOne(fields), ...);
        },
        T::Fields());
}

// True when the value was taken; false leaves `out` as it was.
template <class T>
bool ReadValue(const nlohmann::json& value, T& out, ReadContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        return ReadBool(value, out);
    } else if constexpr (std::is_same_v<T, int>) {
        return json::detail::ReadInt(value, out);
    } else if constexpr (std::is_same_v<T, float>) {
        return json::detail::ReadFloat(value, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        int raw = 0;
        if (!json::detail::ReadInt(value, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return ReadVector2(value, out);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return json::detail::ReadVector3(value, out);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return ReadQuaternion(value, out);
    } else if constexpr (std::is_same_v<T, Color>) {
        return ReadColor(value, out);
    } else if constexpr (std::is_same_v<T, Curve>) {
        return ReadCurve(value, out);
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        if (value.is_null()) {
            out.Reset();
            return true;
        }
        if constexpr (std::is_same_v<Target, Object>) {
            Object* found = ResolveObject(value, context);
            if (!found) return false;
            out = found;
        } else if constexpr (AssetBacked<Target>) {
            auto* held = dynamic_cast<Target*>(ResolveHeld(value, Target::ASSET_TYPE, context));
            if (!held) return false;
            out = held;
        } else {
            static_assert(std::is_base_of_v<Component, Target>, "references point to objects or components");
            Identity* found = ResolveRef(value, context);
            Target* typed = nullptr;
            if (auto* component = dynamic_cast<Component*>(found))
                typed = dynamic_cast<Target*>(component);
            else if (auto* object = dynamic_cast<Object*>(found))
                typed = object->GetComponent<Target>();
            if (!typed) return false;
            out = typed;
        }
        return true;
    } else if constexpr (IsAssetRef<T>::value) {
        std::string name;
        if (!ReadAssetName(value, name)) return false;
        out = T(name, context.FindAsset(T::TYPE_NAME, name));
        return true;
    } else if constexpr (IsSceneEvent<T>::value) {
        return ReadListeners(value, out.sceneListeners, context);
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) return false;
        T list;
        list.reserve(value.size());
        for (const auto& item : value) {
            int before = context.WarningCount();
            if (!ReadValue(item, list.emplace_back(), context) && context.WarningCount() == before)
                context.Warn("a list element cannot take " + Describe(item));
        }
        out = std::move(list);
        return true;
    } else if constexpr (json::Record<T>) {
        if (!value.is_object()) return false;
        ReadFields(value, out, context);
        return true;
    } else {
        static_assert(UNSUPPORTED<T>, "field type has no scene form");
    }
}

template <class T>
void CopyValue(const T& from, T& to, const CopyContext& context) {
    if constexpr (IsRef<T>::value) {
        to = context.Map(from.Get());
    } else if constexpr (IsSceneEvent<T>::value) {
        CopyListeners(from.sceneListeners, to.sceneListeners, context);
    } else if constexpr (IsVector<T>::value) {
        to.clear();
        to.reserve(from.size());
        for (const auto& item : from) CopyValue(item, to.emplace_back(), context);
    } else if constexpr (json::Record<T>) {
        std::apply(
            [&](const auto&... fields) {
                (CopyValue(from.*(fields.member), to.*(fields.member), context), ...);
            },
            T::Fields());
    } else {
        to = from;
    }
}

template <class T>
void PrintValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, int>) {
        out += std::to_string(value);
    } else if constexpr (std::is_same_v<T, float>) {
        PrintFloat(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        PrintString(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        out += std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_same_v<T, Vector2>) {
        PrintVector2(out, value);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        PrintVector3(out, value);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        PrintQuaternion(out, value);
    } else if constexpr (std::is_same_v<T, Color>) {
        PrintColor(out, value);
    } else if constexpr (std::is_same_v<T, Curve>) {
        PrintCurve(out, value);
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        if constexpr (std::is_same_v<Target, Object>)
            PrintObjectRef(out, value.Get());
        else if constexpr (AssetBacked<Target>)
            PrintHeld(out, Target::ASSET_TYPE, value ? &value->name : nullptr);
        else
            PrintComponentRef(out, value.Get());
    } else if constexpr (IsAssetRef<T>::value) {
        if (value.Name().empty()) {
            out += "none";
            return;
        }
        out += std::string(T::TYPE_NAME) + " ";
        PrintString(out, value.Name());
        if (!value) out += " (not loaded)";
    } else if constexpr (IsSceneEvent<T>::value) {
        PrintListeners(out, value.sceneListeners, value.CodeListenerCount());
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ", ";
            PrintValue(out, value[i]);
        }
        out += ']';
    } else if constexpr (json::Record<T>) {
        out += '{';
        bool first = true;
        std::apply(
            [&](const auto&... fields) {
                auto printOne = [&](const auto& field) {
                    if (!first) out += ", ";
                    first = false;
                    out += field.key;
                    out += '=';
                    PrintValue(out, value.*(field.member));
                };
                (printOne(fields), ...);
            },
            T::Fields());
        out += '}';
    } else {
        static_assert(UNSUPPORTED<T>, "field type has no scene form");
    }
}

}  // namespace detail

}  // namespace host::scene
