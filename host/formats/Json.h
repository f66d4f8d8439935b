#pragma once
// JSON text to tree, and records to and from JSON text.
//
// A record is a struct that lists its fields once, in the order they are written:
//
//   struct DBTag {
//       std::string name;
//       std::vector<int> elementIds;
//       static constexpr auto Fields() {
//           return std::make_tuple(host::json::Field("name", &DBTag::name),
//                                  host::json::Field("elementIds", &DBTag::elementIds));
//       }
//   };
//
// Field types: int (32-bit), float, std::string, enums over int32, host::Vector3 ({"x","y","z"}),
// nested records, std::vector of any of these, and std::shared_ptr of any of these (shared lists
// of shared records, as the catalogue envelope holds them).
//
// Reading is lenient: a missing key, null, or a value of the wrong JSON type leaves the field as it
// was; unknown keys are ignored. Ints take whole numbers within 32 bits (3.0 counts, 3.5 does not),
// floats take any number, enums take any int32. A list element of the wrong type reads as the
// element's default value, so positions are kept. A shared pointer whose key is present is never
// null after the read, and points to a new object when the value was taken.
//
// Writing is compact, every field in declaration order. Floats are written in their shortest
// round-trip form: whole values have no fraction ("3", "100"), -0 is "-0", and since JSON has no
// form for NaN or infinity those write as 0. A null shared pointer writes as a default value
// (an empty list, a record with default fields). Strings are escaped as JSON requires; invalid
// UTF-8 in a string writes as U+FFFD.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "host/core/Math.h"

namespace host::json {

// Deeper nesting is rejected as malformed.
constexpr int MAX_DEPTH = 512;

// The tree of a JSON text, or nullopt when the text is malformed, not UTF-8, or nests deeper than
// MAX_DEPTH.
std::optional<nlohmann::json> Parse(std::string_view text);

// Values of a parsed tree read the forgiving way answers of the web API are read.
// Text: a string as it stands, a number or a boolean in its JSON form; nothing for null, objects
// and arrays.
std::optional<std::string> TextOf(const nlohmann::json& value);
// A whole number: numbers truncated toward zero, a string holding a number read as that number;
// 0 for anything else, including values outside 32 bits.
int WholeNumberOf(const nlohmann::json& value);

template <class C, class M>
struct FieldRef {
    std::string_view key;
    M C::*member;
};

template <class C, class M>
constexpr FieldRef<C, M> Field(std::string_view key, M C::*member) {
    return {key, member};
}

template <class T>
concept Record = requires {
    T::Fields();
};

template <Record T>
bool FromTree(const nlohmann::json& tree, T& out);

namespace detail {

static_assert(sizeof(int) == 4, "int fields are 32-bit");

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class>
constexpr bool UNSUPPORTED = false;

bool ReadInt(const nlohmann::json& value, int& out);
bool ReadFloat(const nlohmann::json& value, float& out);
bool ReadVector3(const nlohmann::json& value, Vector3& out);

void WriteInt(std::string& out, int value);
void WriteFloat(std::string& out, float value);
void WriteString(std::string& out, std::string_view value);
void WriteVector3(std::string& out, const Vector3& value);

// True when the value was taken; false leaves `out` as it was.
template <class T>
bool ReadValue(const nlohmann::json& value, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return false;
        out = value.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        return ReadInt(value, out);
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(value, out);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>, "enum fields are int32");
        int raw = 0;
        if (!ReadInt(value, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return ReadVector3(value, out);
    } else if constexpr (Record<T>) {
        return FromTree(value, out);
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) return false;
        T list;
        list.reserve(value.size());
        for (const auto& item : value) {
            ReadValue(item, list.emplace_back());
        }
        out = std::move(list);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        // Always a fresh object, so a read never writes through to a list someone else holds.
        using Target = typename T::element_type;
        auto fresh = std::make_shared<Target>();
        bool taken = ReadValue(value, *fresh);
        if (taken || !out) out = std::move(fresh);
        return taken;
    } else {
        static_assert(UNSUPPORTED<T>, "field type has no JSON form");
    }
}

template <class T>
void WriteValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        WriteString(out, value);
    } else if constexpr (std::is_same_v<T, int>) {
        WriteInt(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        WriteFloat(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>, "enum fields are int32");
        WriteInt(out, static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, Vector3>) {
        WriteVector3(out, value);
    } else if constexpr (Record<T>) {
        out += '{';
        std::apply(
            [&](const auto&... fields) {
                bool first = true;
                auto writeOne = [&](const auto& field) {
                    if (!first) out += ',';
                    first = false;
                    out += '"';
                    out += field.key;  // our own identifiers: nothing to escape
                    out += "\":";
                    WriteValue(out, value.*(field.member));
                };
                (writeOne(fields), ...);
            },
            T::Fields());
        out += '}';
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            WriteValue(out, value[i]);
        }
        out += ']';
    } else if constexpr (IsSharedPtr<T>::value) {
        if (value) {
            WriteValue(out, *value);
        } else {
            WriteValue(out, typename T::element_type{});
        }
    } else {
        static_assert(UNSUPPORTED<T>, "field type has no JSON form");
    }
}

}  // namespace detail

// Reads the fields of `out` from a JSON object in place: what the object does not name keeps its
// current value. Returns false, leaving `out` untouched, when the tree is not an object.
template <Record T>
bool FromTree(const nlohmann::json& tree, T& out) {
    if (!tree.is_object()) return false;
    std::apply(
        [&](const auto&... fields) {
            auto readOne = [&](const auto& field) {
                auto found = tree.find(field.key);
                if (found != tree.end()) detail::ReadValue(*found, out.*(field.member));
            };
            (readOne(fields), ...);
        },
        T::Fields());
    return true;
}

// Reads a fresh record (fields the text does not name keep their construction defaults) and
// assigns it to `out`. Returns false, leaving `out` untouched, when the text is malformed or not
// a JSON object.
template <Record T>
bool Read(std::string_view text, T& out) {
    auto tree = Parse(text);
    if (!tree || !tree->is_object()) return false;
    T fresh;
    FromTree(*tree, fresh);
    out = std::move(fresh);
    return true;
}

// Compact JSON text of a record (or of any value a field may hold).
template <class T>
std::string Write(const T& value) {
    std::string out;
    detail::WriteValue(out, value);
    return out;
}

}  // namespace host::json
