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
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/Math.h"

namespace simdjson::dom {
class parser;
}

namespace host::json {

// Deeper nesting is rejected as malformed.
constexpr int MAX_DEPTH = 512;

// A list field reads at most this many elements; the rest are left out with a warning naming the
// list, so a runaway answer cannot take all memory.
constexpr size_t MAX_LIST_LENGTH = 100000;

// A value inside a parsed document; valid while its document lives. Copying is cheap (a position
// in the parser's tape), so values are passed by value.
class Value {
public:
    enum class Type : uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

    Value() = default;
    Type GetType() const;
    bool Is(Type type) const { return GetType() == type; }
    bool IsNumber() const {
        auto type = GetType();
        return type == Type::Integer || type == Type::Unsigned || type == Type::Float;
    }
    // The accessors expect the matching type.
    bool Bool() const;
    int64_t Integer() const;    // whole numbers that fit int64
    uint64_t Unsigned() const;  // whole numbers above int64
    double Float() const;       // any number
    std::string_view String() const;
    size_t Size() const;  // elements of an array, members of an object

    template <class F>
    void ForEachElement(F&& visit) const {
        VisitElements([](void* context, Value element) { (*static_cast<std::remove_reference_t<F>*>(context))(element); },
                      &visit);
    }
    template <class F>
    void ForEachMember(F&& visit) const {
        VisitMembers(
            [](void* context, std::string_view key, Value value) {
                (*static_cast<std::remove_reference_t<F>*>(context))(key, value);
            },
            &visit);
    }

private:
    friend class Document;
    void VisitElements(void (*visit)(void*, Value), void* context) const;
    void VisitMembers(void (*visit)(void*, std::string_view, Value), void* context) const;

    alignas(8) unsigned char element[16] = {};
};

// A parsed JSON text. Malformed text, text that is not UTF-8, text with a NUL byte and text that
// nests deeper than MAX_DEPTH give no document. A leading UTF-8 byte order mark is skipped, and
// whole numbers too large for 64 bits read as floats.
class Document {
public:
    static std::optional<Document> Parse(std::string_view text);
    // The same, without copying when the string has room for the parser's padding after its end.
    static std::optional<Document> Parse(const std::string& text);

    Document(Document&& other) noexcept;
    Document& operator=(Document&& other) noexcept;
    ~Document();

    Value Root() const { return root; }

private:
    Document();
    static std::optional<Document> ParseText(std::string_view text, bool padded);

    std::unique_ptr<simdjson::dom::parser> parser;
    Value root;
};

// Bytes the parser may read past the end of a text; a string with this much spare capacity is
// parsed in place.
constexpr size_t PARSE_PADDING = 64;

// The tree of a JSON text, or nullopt when the text is malformed (as Document::Parse has it).
// For small answers read member by member; records read through Read.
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
bool FromTree(const Value& tree, T& out);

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

bool ReadInt(const Value& value, int& out);
bool ReadFloat(const Value& value, float& out);
void WarnListCut(std::string_view key, size_t length);
bool ReadVector3(const Value& value, Vector3& out);
// The same rules on a parsed tree (scene data).
bool ReadInt(const nlohmann::json& value, int& out);
bool ReadFloat(const nlohmann::json& value, float& out);
bool ReadVector3(const nlohmann::json& value, Vector3& out);

// The keys of a record's fields, sorted, each with its field's position.
template <Record T>
constexpr auto SortedKeys() {
    constexpr auto fields = T::Fields();
    constexpr size_t count = std::tuple_size_v<decltype(fields)>;
    std::array<std::pair<std::string_view, int>, count> keys{};
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((keys[I] = {std::get<I>(fields).key, static_cast<int>(I)}), ...);
    }(std::make_index_sequence<count>{});
    std::sort(keys.begin(), keys.end());
    return keys;
}

template <Record T>
inline constexpr auto SORTED_KEYS = SortedKeys<T>();

template <Record T>
constexpr auto DeclaredKeys() {
    constexpr auto fields = T::Fields();
    constexpr size_t count = std::tuple_size_v<decltype(fields)>;
    std::array<std::string_view, count> keys{};
    [&]<size_t... I>(std::index_sequence<I...>) { ((keys[I] = std::get<I>(fields).key), ...); }(
        std::make_index_sequence<count>{});
    return keys;
}

template <Record T>
inline constexpr auto DECLARED_KEYS = DeclaredKeys<T>();

inline bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

// The position of the field a key names, or -1. Texts mostly list the keys in declaration order,
// so the field after the last one found is tried first.
template <Record T>
int FieldPosition(std::string_view key, int& expected) {
    constexpr auto& declared = DECLARED_KEYS<T>;
    if (expected < static_cast<int>(declared.size()) && SameKey(declared[expected], key)) return expected++;
    constexpr auto& keys = SORTED_KEYS<T>;
    auto found = std::lower_bound(keys.begin(), keys.end(), key,
                                  [](const auto& entry, std::string_view k) { return entry.first < k; });
    if (found == keys.end() || found->first != key) return -1;
    expected = found->second + 1;
    return found->second;
}

void WriteInt(std::string& out, int value);
void WriteFloat(std::string& out, float value);
void WriteString(std::string& out, std::string_view value);
void WriteVector3(std::string& out, const Vector3& value);

// True when the value was taken; false leaves `out` as it was. `key` names the field, for warnings.
template <class T>
bool ReadValue(const Value& value, T& out, std::string_view key = {}) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!value.Is(Value::Type::String)) return false;
        out.assign(value.String());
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
        if (!value.Is(Value::Type::Array)) return false;
        T list;
        list.reserve(std::min(value.Size(), MAX_LIST_LENGTH));
        size_t length = 0;
        value.ForEachElement([&](Value item) {
            if (++length <= MAX_LIST_LENGTH) ReadValue(item, list.emplace_back(), key);
        });
        if (length > MAX_LIST_LENGTH) WarnListCut(key, length);
        out = std::move(list);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        // Always a fresh object, so a read never writes through to a list someone else holds.
        using Target = typename T::element_type;
        auto fresh = std::make_shared<Target>();
        bool taken = ReadValue(value, *fresh, key);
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
// current value. Returns false, leaving `out` untouched, when the value is not an object. A key
// named twice counts once, with its last value.
template <Record T>
bool FromTree(const Value& tree, T& out) {
    if (!tree.Is(Value::Type::Object)) return false;
    constexpr auto& keys = detail::SORTED_KEYS<T>;
    std::array<Value, keys.size()> values;
    std::array<bool, keys.size()> named{};
    int expected = 0;
    tree.ForEachMember([&](std::string_view key, Value value) {
        int position = detail::FieldPosition<T>(key, expected);
        if (position < 0) return;
        values[position] = value;
        named[position] = true;
    });
    [&]<size_t... I>(std::index_sequence<I...>) {
        constexpr auto fields = T::Fields();
        ((named[I] ? (void)detail::ReadValue(values[I], out.*(std::get<I>(fields).member), std::get<I>(fields).key)
                   : void()),
         ...);
    }(std::make_index_sequence<keys.size()>{});
    return true;
}

// Reads a fresh record (fields the text does not name keep their construction defaults) and
// assigns it to `out`. Returns false, leaving `out` untouched, when the text is malformed or not
// a JSON object.
template <Record T, class Text>
bool Read(const Text& text, T& out) {
    std::optional<Document> document;
    if constexpr (std::is_same_v<Text, std::string>) {
        document = Document::Parse(text);
    } else {
        document = Document::Parse(std::string_view(text));
    }
    if (!document || !document->Root().Is(Value::Type::Object)) return false;
    T fresh;
    FromTree(document->Root(), fresh);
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
