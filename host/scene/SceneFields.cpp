/*
 * Converts scene JSON into field values, remaps listeners when a subtree is copied, and prints
 * values as text. The templates ReadValue, CopyValue and PrintValue in the header pick a function
 * here by field type. Readers build their result aside and assign it only on success, so a refused
 * value leaves the field untouched. References go through ResolveRef, which asks the ReadContext
 * for ids and warns about names it cannot find. Printers append to one string and share
 * PrintFloat, PrintNumbers and PrintString, so nested values come out in one format.
 */
#include "host/scene/SceneFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "host/formats/Text.h"
#include "host/scene/ComponentRegistry.h"

namespace host::scene::detail {
namespace {

// Euler degrees to a thousandth, so a printout does not show float noise; 360 reads as 0.
Vector3 PrintedEuler(const Quaternion& q) {
    // Works in double and narrows at the end. 359.9997 rounds to 360 and prints as 0; -0.0002
    // rounds to negative zero, which equals 0 and so also becomes plain 0.
    auto round = [](float degrees) {
        double rounded = std::round(degrees * 1000.0) / 1000.0;
        return rounded >= 360 || rounded == 0 ? 0.0f : static_cast<float>(rounded);
    };
    Vector3 angles = q.EulerAngles();
    return {round(angles.x), round(angles.y), round(angles.z)};
}

// Gives 0 to 15, or -1 for any other character, which ReadColor takes as a reason to refuse the
// text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Walks up the parents and puts each name in front, so the root comes first: a Button under Panel
// under Canvas gives Canvas/Panel/Button.
std::string ObjectPath(const Object& object) {
    std::string path = object.name;
    for (const Object* p = object.Parent(); p; p = p->Parent()) path = p->name + "/" + path;
    return path;
}

// The JSON type alone decides which alternative the Argument holds: 2 becomes an int, 2.0 a float.
// Arrays, nulls, numbers that ReadInt refuses and objects that resolve to nothing give nullopt,
// and the listener is then dropped by ReadListeners.
std::optional<Argument> ReadArgument(const nlohmann::json& value, ReadContext& context) {
    if (value.is_boolean()) return Argument(value.get<bool>());
    if (value.is_number_integer() || value.is_number_unsigned()) {
        int whole = 0;
        if (json::detail::ReadInt(value, whole)) return Argument(whole);
        return std::nullopt;
    }
    if (value.is_number_float()) return Argument(static_cast<float>(value.get<double>()));
    if (value.is_string()) return Argument(value.get<std::string>());
    if (value.is_object()) {
        if (Object* o = ResolveObject(value, context)) return Argument(Ref<Object>(o));
        return std::nullopt;
    }
    return std::nullopt;
}

// Compares the alternative held with the parameter kind of the operation. The one widening is int
// to Float, since scene data may well write 2 where 2.0 is meant; the argument itself stays an int
// here. A float is not taken for Int, nor a number for Bool.
bool ArgumentFits(ArgumentKind kind, const Argument& argument) {
    switch (kind) {
        case ArgumentKind::None:
            return true;  // an operation without a parameter ignores what it is given
        case ArgumentKind::Bool:
            return std::holds_alternative<bool>(argument);
        case ArgumentKind::Int:
            return std::holds_alternative<int>(argument);
        case ArgumentKind::Float:
            return std::holds_alternative<float>(argument) || std::holds_alternative<int>(argument);
        case ArgumentKind::Text:
            return std::holds_alternative<std::string>(argument);
        case ArgumentKind::Object:
            return std::holds_alternative<Ref<Object>>(argument);
    }
    return false;
}

// "(a, b, c)"
void PrintNumbers(std::string& out, std::initializer_list<float> numbers) {
    out += '(';
    bool first = true;
    for (float n : numbers) {
        if (!first) out += ", ";
        first = false;
        PrintFloat(out, n);
    }
    out += ')';
}

// Prints a fixed argument by the alternative it holds. Text is quoted and an object prints as a
// reference, so the text Door and an object named Door look different.
void PrintArgument(std::string& out, const Argument& argument) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // An empty argument adds nothing, which leaves the parentheses written by
            // PrintListeners empty.
            if constexpr (std::is_same_v<V, std::monostate>)
                ;
            else if constexpr (std::is_same_v<V, bool>)
                out += v ? "true" : "false";
            else if constexpr (std::is_same_v<V, int>)
                out += std::to_string(v);
            else if constexpr (std::is_same_v<V, float>)
                PrintFloat(out, v);
            else if constexpr (std::is_same_v<V, std::string>)
                PrintString(out, v);
            else
                PrintObjectRef(out, v.Get());
        },
        argument);
}

}  // namespace

// One-line form of a value for warnings. The replace handler matters: with the default one, dump
// throws on text that is not valid UTF-8, and a warning would turn into an exception.
std::string Describe(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // 57 bytes plus the three dots keep the result at 60 bytes.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

// Takes JSON booleans only; 0, 1 and "true" are refused.
bool ReadBool(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

// Reads through the Vector3 reader and drops z, so both types follow the same rules for their
// shape.
bool ReadVector2(const nlohmann::json& value, Vector2& out) {
    Vector3 read;
    if (!json::detail::ReadVector3(value, read)) return false;
    out = {read.x, read.y};
    return true;
}

// The data holds Euler degrees, not the four quaternion components; PrintQuaternion shows the same
// form.
bool ReadQuaternion(const nlohmann::json& value, Quaternion& out) {
    Vector3 degrees;
    if (!json::detail::ReadVector3(value, degrees)) return false;
    out = Quaternion::Euler(degrees);
    return true;
}

// Takes "#RRGGBB", "#RRGGBBAA" or an object with r, g, b and a. Anything else is refused and
// leaves out as it was.
bool ReadColor(const nlohmann::json& value, Color& out) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
        float channels[4] = {1, 1, 1, 1};
        // Each turn reads two digits, and the length check above ensures that the second one
        // exists. "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0; its loop ends before
        // the fourth channel, so alpha keeps its 1.
        for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
            int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    if (!value.is_object()) return false;
    // Starts from a default Color and not from out, so a channel left out gets the default and not
    // the field's former value.
    Color read;
    auto channel = [&](std::string_view key, float& target) {
        auto found = value.find(key);
        if (found != value.end()) json::detail::ReadFloat(*found, target);
    };
    channel("r", read.r);
    channel("g", read.g);
    channel("b", read.b);
    channel("a", read.a);
    out = read;
    return true;
}

// All or nothing: one key of the wrong shape refuses the whole curve, and out keeps its old keys.
// An empty key list is accepted.
bool ReadCurve(const nlohmann::json& value, Curve& out) {
    if (!value.is_object()) return false;
    auto keys = value.find("keys");
    if (keys == value.end() || !keys->is_array()) return false;
    std::vector<Keyframe> read;
    read.reserve(keys->size());
    for (const auto& key : *keys) {
        if (!key.is_object()) return false;
        // A missing number fails only when it is required; a missing tangent keeps what a new
        // Keyframe holds. A number that is present but unreadable fails in both cases.
        auto number = [&](const char* name, float& target, bool required) {
            auto found = key.find(name);
            if (found == key.end()) return !required;
            return json::detail::ReadFloat(*found, target);
        };
        Keyframe& k = read.emplace_back();
        if (!number("time", k.time, true) || !number("value", k.value, true) ||
            !number("inTangent", k.inTangent, false) || !number("outTangent", k.outTangent, false))
            return false;
    }
    out = Curve(std::move(read));
    return true;
}

// Returns null silently when the shape is wrong, and with a warning when an id or type finds
// nothing. ReadFields compares warning counts around the call, so it adds its own message only in
// the silent case. Keep the two apart, or problems get reported twice or not at all.
Identity* ResolveRef(const nlohmann::json& value, ReadContext& context) {
    if (!value.is_object()) return nullptr;
    auto ref = value.find("ref");
    if (ref == value.end() || !ref->is_string()) return nullptr;
    Identity* found = context.FindId(ref->get<std::string>());
    if (!found) {
        context.Warn("nothing has the id \"" + ref->get<std::string>() + "\"");
        return nullptr;
    }
    auto typeName = value.find("type");
    if (typeName == value.end()) return found;
    if (!typeName->is_string()) return nullptr;
    const ComponentType* type = ComponentRegistry::Find(typeName->get<std::string>());
    // The id may name an object or one of its components. Either way the search for the type runs
    // over the components of that object, so an id of one component can lead to another beside it.
    Object* object = dynamic_cast<Object*>(found);
    if (!object)
        if (auto* component = dynamic_cast<Component*>(found)) object = &component->GetObject();
    if (!type || !object) {
        context.Warn("no component type \"" + typeName->get<std::string>() + "\"");
        return nullptr;
    }
    // With several matching components, the first in the object's order wins.
    for (Component* c : object->Components())
        if (type->isInstance(*c)) return c;
    context.Warn("\"" + ref->get<std::string>() + "\" has no " + type->name);
    return nullptr;
}

// An "asset" name is tried first and gives the root of a template; if it is not found, "ref" is
// not tried. Otherwise the reference is resolved within the file, and a component found there
// stands for the object it sits on.
Object* ResolveObject(const nlohmann::json& value, ReadContext& context) {
    if (value.is_object()) {
        auto asset = value.find("asset");
        if (asset != value.end() && asset->is_string()) {
            Object* root = context.FindTemplate(asset->get<std::string>());
            if (!root) context.Warn("no template \"" + asset->get<std::string>() + "\"");
            return root;
        }
    }
    Identity* found = ResolveRef(value, context);
    if (auto* object = dynamic_cast<Object*>(found)) return object;
    if (auto* component = dynamic_cast<Component*>(found)) return &component->GetObject();
    return nullptr;
}

// Null when the reference names an object without giving a "type": the object's components are not
// searched here, unlike when ReadValue fills a Ref to a component type.
Component* ResolveComponent(const nlohmann::json& value, ReadContext& context) {
    return dynamic_cast<Component*>(ResolveRef(value, context));
}

// Accepts the bare name or an object with "asset". Whether such an asset exists is left to the
// caller.
bool ReadAssetName(const nlohmann::json& value, std::string& out) {
    if (value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    if (!value.is_object()) return false;
    auto asset = value.find("asset");
    if (asset == value.end() || !asset->is_string()) return false;
    out = asset->get<std::string>();
    return true;
}

// Null without a warning for a value of the wrong shape, and with one when the asset is absent, no
// longer alive or holds nothing. The result is a plain pointer that passes no ownership to the
// caller.
Identity* ResolveHeld(const nlohmann::json& value, std::string_view type, ReadContext& context) {
    std::string name;
    if (!ReadAssetName(value, name)) return nullptr;
    auto asset = context.FindAsset(type, name);
    Identity* held = asset && asset->IsAlive() ? asset->Held() : nullptr;
    if (!held) context.Warn("no " + std::string(type) + " \"" + name + "\"");
    return held;
}

// False only when the value is not an array. A listener that cannot be used is left out while the
// rest keep their order. The new list replaces the old one whole, so an empty array clears the
// field.
bool ReadListeners(const nlohmann::json& value, std::vector<SceneListener>& out, ReadContext& context) {
    if (!value.is_array()) return false;
    std::vector<SceneListener> listeners;
    for (const auto& entry : value) {
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("operation") ||
            !entry["operation"].is_string()) {
            context.Warn("a listener needs a target and an operation: " + Describe(entry));
            continue;
        }
        SceneListener listener;
        listener.operation = entry["operation"].get<std::string>();
        Identity* target = ResolveRef(entry["target"], context);
        if (!target) continue;
        // The static_cast relies on ResolveRef giving nothing but objects and components. Exactly
        // one of the two targets is set.
        if (auto* object = dynamic_cast<Object*>(target))
            listener.object = object;
        else
            listener.component = static_cast<Component*>(target);
        // Looked up while reading, so a misspelled operation is reported on load and not when the
        // event is invoked. The entry found also tells which argument kind fits.
        const OperationInfo* op = ComponentRegistry::FindOperation(*target, listener.operation);
        if (!op) {
            context.Warn("no operation " + listener.operation + " on the listener's target");
            continue;
        }
        // A null argument counts as none: the operation then gets the event's own argument. With a
        // Float operation, 3 is kept as a fixed argument, while "3" drops the listener.
        if (auto argument = entry.find("argument"); argument != entry.end() && !argument->is_null()) {
            auto read = ReadArgument(*argument, context);
            if (!read || !ArgumentFits(op->kind, *read)) {
                context.Warn("operation " + listener.operation + " cannot take " + Describe(*argument));
                continue;
            }
            listener.argument = std::move(read);
        }
        listeners.push_back(std::move(listener));
    }
    out = std::move(listeners);
    return true;
}

// Points targets and object arguments at their copies. Map returns the original for anything
// outside the copied subtree, so a button that calls a shared object still calls that one. The
// list is built aside, so from and to may be the same vector.
void CopyListeners(const std::vector<SceneListener>& from, std::vector<SceneListener>& to,
                   const CopyContext& context) {
    std::vector<SceneListener> copied;
    copied.reserve(from.size());
    for (const auto& listener : from) {
        SceneListener copy = listener;
        copy.object = context.Map(listener.object.Get());
        copy.component = context.Map(listener.component.Get());
        // Only an object argument needs mapping; the other kinds were copied with the listener.
        if (listener.argument)
            if (auto* o = std::get_if<Ref<Object>>(&*listener.argument))
                copy.argument = Ref<Object>(context.Map(o->Get()));
        copied.push_back(std::move(copy));
    }
    to = std::move(copied);
}

void PrintFloat(std::string& out, float value) {
    if (value == 0) value = 0;  // no "-0"
    char buffer[32];
    // to_chars gives the shortest text that reads back as the same float and ignores the locale,
    // so 0.1f prints as 0.1. It writes no terminating zero, hence the append up to result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void PrintString(std::string& out, std::string_view value) {
    out += text::Quoted(value);
}

void PrintVector2(std::string& out, const Vector2& value) {
    PrintNumbers(out, {value.x, value.y});
}

void PrintVector3(std::string& out, const Vector3& value) {
    PrintNumbers(out, {value.x, value.y, value.z});
}

// A quarter turn about y prints as euler(0, 90, 0).
void PrintQuaternion(std::string& out, const Quaternion& value) {
    out += "euler";
    PrintVector3(out, PrintedEuler(value));
}

// Prints the channels as stored, not scaled to 255: opaque red is rgba(1, 0, 0, 1).
void PrintColor(std::string& out, const Color& value) {
    out += "rgba";
    PrintNumbers(out, {value.r, value.g, value.b, value.a});
}

// Each key prints as time, value, in tangent, out tangent; a curve without keys prints as curve[].
void PrintCurve(std::string& out, const Curve& value) {
    out += "curve[";
    bool first = true;
    for (const Keyframe& key : value.Keys()) {
        if (!first) out += ", ";
        first = false;
        PrintNumbers(out, {key.time, key.value, key.inTangent, key.outTangent});
    }
    out += ']';
}

// The ampersand and the path tell a reference from a plain text value; an empty reference prints
// as none.
void PrintObjectRef(std::string& out, const Object* target) {
    if (!target) {
        out += "none";
        return;
    }
    out += '&';
    PrintString(out, ObjectPath(*target));
}

// Adds the registered type name after the object's path, since one object can carry several
// components.
void PrintComponentRef(std::string& out, const Component* target) {
    if (!target) {
        out += "none";
        return;
    }
    out += '&';
    PrintString(out, ObjectPath(target->GetObject()));
    out += ':';
    out += ComponentRegistry::NameOf(*target);
}

// A null name means that the reference is empty; an empty name means that something is held but
// has no name. The two print differently.
void PrintHeld(std::string& out, std::string_view type, const std::string* name) {
    if (!name) {
        out += "none";
        return;
    }
    out += type;
    out += ' ';
    if (name->empty())
        out += "(unnamed)";
    else
        PrintString(out, *name);
}

// Example: [&"Door".Open(true), +2 by code]. Empty parentheses mean that no argument is fixed.
// Code listeners have no name to print, so only their number is shown.
void PrintListeners(std::string& out, const std::vector<SceneListener>& listeners, size_t codeListeners) {
    out += '[';
    bool first = true;
    for (const auto& listener : listeners) {
        if (!first) out += ", ";
        first = false;
        // A listener whose object and component are both gone falls to the second branch and
        // prints none as its target.
        if (const Object* o = listener.object.Get())
            PrintObjectRef(out, o);
        else
            PrintComponentRef(out, listener.component.Get());
        out += '.';
        out += listener.operation;
        out += '(';
        if (listener.argument) PrintArgument(out, *listener.argument);
        out += ')';
    }
    if (codeListeners > 0) {
        if (!first) out += ", ";
        // Appended piece by piece: "+" + std::to_string(...) trips a false -Wrestrict in g++ 12.
        out += '+';
        out += std::to_string(codeListeners);
        out += " by code";
    }
    out += ']';
}

}  // namespace host::scene::detail
