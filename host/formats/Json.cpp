/*
 * Reads JSON text with simdjson into a Document and its light Values, copies such a tree into
 * nlohmann form where one is wanted, and converts single values to and from ints, floats, strings
 * and vectors. Parsing tries simdjson first and goes through nlohmann only when a number is
 * refused. A Value points into the parser its Document owns, so it must not be used once that
 * Document is gone. A small parser passes from a destroyed Document to a later one on the same
 * thread through `sparedParser`.
 */
#include "host/formats/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <simdjson.h>

#include "host/core/Log.h"

namespace host::json {
namespace {

namespace dom = simdjson::dom;

// A Value carries its dom::element as 16 raw bytes, copied in and out with memcpy, which is
// defined only for trivially copyable types.
static_assert(sizeof(dom::element) <= 16 && alignof(dom::element) <= 8);
static_assert(std::is_trivially_copyable_v<dom::element>);

// Parsers keep their buffers between documents; one small one is kept for the next answer, a large
// one (a whole catalogue) is given back.
constexpr size_t KEPT_PARSER_CAPACITY = 1 << 20;
// One slot for each thread, so no lock is needed; ~Document fills it and ParseText empties it.
thread_local std::unique_ptr<dom::parser> sparedParser;

// Counts brackets outside strings, so a text that nests too deep is refused before the tree parser
// builds any of it. Malformed text may be miscounted here; the parser rejects it anyway.
bool NestsWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // A depth equal to the limit passes: with a limit of 2, "[[1]]" is accepted and "[[["
            // stops at the third bracket.
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// The same text with whole numbers beyond 64 bits written as floats, or nullopt when the text is
// malformed for other reasons too.
std::optional<std::string> WithHugeNumbersAsFloats(std::string_view text) {
    // nlohmann takes a NUL as the end of its input and would leave the rest unread, so such text
    // is refused first.
    if (text.find('\0') != std::string_view::npos || !NestsWithin(text, MAX_DEPTH)) return std::nullopt;
    auto tree = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (tree.is_discarded()) return std::nullopt;
    // 18446744073709551616 comes out as 1.8446744073709552e+19. The rewritten text also has its
    // keys sorted and repeated keys reduced to the last one, so a Document made from it shows
    // members in that order.
    return tree.dump();
}

// Copies everything, strings included, so the result outlives the Document. It recurses once per
// nesting level, which the parser's depth limit bounds.
nlohmann::json ToTree(Value value) {
    switch (value.GetType()) {
        case Value::Type::Null:
            return nullptr;
        case Value::Type::Bool:
            return value.Bool();
        case Value::Type::Integer:
            // As the tree parser has it: whole numbers from zero up are unsigned.
            if (value.Integer() >= 0) return static_cast<uint64_t>(value.Integer());
            return value.Integer();
        case Value::Type::Unsigned:
            return value.Unsigned();
        case Value::Type::Float:
            return value.Float();
        case Value::Type::String:
            return std::string(value.String());
        case Value::Type::Array: {
            auto list = nlohmann::json::array();
            value.ForEachElement([&](Value element) { list.push_back(ToTree(element)); });
            return list;
        }
        case Value::Type::Object: {
            auto object = nlohmann::json::object();
            value.ForEachMember([&](std::string_view key, Value member) { object[std::string(key)] = ToTree(member); });
            return object;
        }
    }
    return nullptr;
}

dom::element ElementOf(const unsigned char (&storage)[16]) {
    dom::element element;
    std::memcpy(static_cast<void*>(&element), storage, sizeof element);
    return element;
}

void Store(unsigned char (&storage)[16], dom::element element) {
    std::memcpy(storage, static_cast<const void*>(&element), sizeof element);
}

Value ValueOf(dom::element element);

}  // namespace

Value::Type Value::GetType() const {
    switch (ElementOf(element).type()) {
        case dom::element_type::NULL_VALUE:
            return Type::Null;
        case dom::element_type::BOOL:
            return Type::Bool;
        case dom::element_type::INT64:
            return Type::Integer;
        // simdjson uses this type just for numbers above the int64 range: 9223372036854775807 is
        // an Integer, 9223372036854775808 is Unsigned.
        case dom::element_type::UINT64:
            return Type::Unsigned;
        case dom::element_type::DOUBLE:
            return Type::Float;
        case dom::element_type::STRING:
            return Type::String;
        case dom::element_type::ARRAY:
            return Type::Array;
        case dom::element_type::OBJECT:
            return Type::Object;
    }
    return Type::Null;
}

// These getters skip simdjson's error check, so the caller must have seen the matching type from
// GetType first.
bool Value::Bool() const { return ElementOf(element).get_bool().value_unsafe(); }
int64_t Value::Integer() const { return ElementOf(element).get_int64().value_unsafe(); }
uint64_t Value::Unsigned() const { return ElementOf(element).get_uint64().value_unsafe(); }

// Reads whole numbers as well; beyond 2^53 they may be rounded, as 9007199254740993 becomes
// 9007199254740992.
double Value::Float() const {
    auto e = ElementOf(element);
    switch (e.type()) {
        case dom::element_type::INT64:
            return static_cast<double>(e.get_int64().value_unsafe());
        case dom::element_type::UINT64:
            return static_cast<double>(e.get_uint64().value_unsafe());
        default:
            return e.get_double().value_unsafe();
    }
}

// The view shows the unescaped text in the parser's buffer, and so lives no longer than the
// Document.
std::string_view Value::String() const { return ElementOf(element).get_string().value_unsafe(); }

// Repeated keys are counted one by one. simdjson's count stops at 16777215, so a larger container
// reports that number.
size_t Value::Size() const {
    auto e = ElementOf(element);
    if (e.type() == dom::element_type::ARRAY) return e.get_array().value_unsafe().size();
    if (e.type() == dom::element_type::OBJECT) return e.get_object().value_unsafe().size();
    return 0;
}

void Value::VisitElements(void (*visit)(void*, Value), void* context) const {
    auto e = ElementOf(element);
    if (e.type() != dom::element_type::ARRAY) return;
    dom::array array = e.get_array().value_unsafe();
    for (dom::element child : array) visit(context, ValueOf(child));
}

// Members come in the order of the parsed text, and a repeated key is visited each time; the
// callback decides which one wins.
void Value::VisitMembers(void (*visit)(void*, std::string_view, Value), void* context) const {
    auto e = ElementOf(element);
    if (e.type() != dom::element_type::OBJECT) return;
    dom::object object = e.get_object().value_unsafe();
    for (dom::key_value_pair member : object) visit(context, member.key, ValueOf(member.value));
}

namespace {

Value ValueOf(dom::element element) {
    Value value;
    // The store below overwrites the whole Value, so the element has to be all it holds.
    static_assert(sizeof value == 16);
    Store(*reinterpret_cast<unsigned char(*)[16]>(&value), element);
    return value;
}

}  // namespace

Document::Document() = default;
// A move hands over the pointer while the parser stays where it is on the heap, so Values taken
// before the move remain usable through the new owner.
Document::Document(Document&& other) noexcept = default;
Document& Document::operator=(Document&& other) noexcept = default;

Document::~Document() {
    // A moved-from Document has no parser to give. If the slot is already taken, this parser is
    // freed with the Document.
    if (parser && !sparedParser && parser->capacity() <= KEPT_PARSER_CAPACITY) sparedParser = std::move(parser);
}

std::optional<Document> Document::Parse(std::string_view text) { return ParseText(text, false); }

std::optional<Document> Document::Parse(const std::string& text) {
    // simdjson may read a little past the end of the text. Enough spare capacity in the string
    // lets it read in place; otherwise it may make a padded copy.
    return ParseText(text, text.capacity() - text.size() >= PARSE_PADDING);
}

std::optional<Document> Document::ParseText(std::string_view text, bool padded) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    // Only the start moves, so the spare room behind the text still counts as padding.
    if (text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) text.remove_prefix(BYTE_ORDER_MARK.size());
    Document document;
    document.parser = sparedParser ? std::move(sparedParser) : std::make_unique<dom::parser>();
    // Also brings a reused parser back to the limit after the retry below has left it at MAX_DEPTH
    // + 1.
    if (document.parser->max_depth() != MAX_DEPTH &&
        document.parser->allocate(std::max<size_t>(text.size(), 1), MAX_DEPTH) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    dom::element root;
    auto& parser = *document.parser;
    auto attempt = [&](std::string_view bytes, bool inPlace) {
        auto error = parser.parse(bytes.data(), bytes.size(), /*realloc_if_needed=*/!inPlace).get(root);
        // NestsWithin tells a text at the limit from one beyond it, so the raised limit never
        // admits an extra level of brackets.
        if (error == simdjson::DEPTH_ERROR && NestsWithin(bytes, MAX_DEPTH)) {
            // The parser counts a value inside the deepest container as one level more.
            if (parser.allocate(std::max<size_t>(bytes.size(), 1), MAX_DEPTH + 1) != simdjson::SUCCESS)
                return simdjson::MEMALLOC;
            error = parser.parse(bytes.data(), bytes.size(), !inPlace).get(root);
        }
        return error;
    };
    auto error = attempt(text, padded);
    // The tree keeps its own copies of strings, so neither this text nor the caller's has to
    // outlive the call.
    std::optional<std::string> rewritten;
    if (error == simdjson::NUMBER_ERROR) {
        // The only texts this parser refuses that the tree parser reads: integers beyond 64 bits.
        rewritten = WithHugeNumbersAsFloats(text);
        if (!rewritten) return std::nullopt;
        error = attempt(*rewritten, false);
    }
    if (error != simdjson::SUCCESS) return std::nullopt;
    // Stored after the last attempt, because each parse rebuilds the tree in the same parser and
    // makes an earlier root stale.
    Store(*reinterpret_cast<unsigned char(*)[16]>(&document.root), root);
    return document;
}

std::optional<nlohmann::json> Parse(std::string_view text) {
    auto document = Document::Parse(text);
    if (!document) return std::nullopt;
    return ToTree(document->Root());
}

std::optional<std::string> TextOf(const nlohmann::json& value) {
    // A string comes back without quotes, while 12 and true give "12" and "true". Null, lists and
    // objects have no text.
    if (value.is_string()) return value.get_ref<const std::string&>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;
}

// Gives 0 for whatever cannot be read as an int. Fractions are cut toward zero, so -3.7 and "-3.7"
// both give -3.
int WholeNumberOf(const nlohmann::json& value) {
    double number = 0;
    if (value.is_number_integer() || value.is_number_unsigned()) {
        int whole = 0;
        return detail::ReadInt(value, whole) ? whole : 0;
    } else if (value.is_number_float()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        auto tree = Parse(text);  // "12", "-3.7" and "1e2" read as numbers; "12abc" does not
        // A string inside the string is not a number, so the call below goes just one level deep.
        if (!tree || !tree->is_number()) return 0;
        return WholeNumberOf(*tree);
    } else {
        return 0;
    }
    if (!std::isfinite(number)) return 0;
    double truncated = std::trunc(number);
    // Tested after truncation, so 2147483647.9 still gives 2147483647, and before the cast, which
    // is undefined for values an int cannot hold.
    if (truncated < std::numeric_limits<int>::min() || truncated > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(truncated);
}

namespace detail {

namespace {

bool WholeOf(int64_t raw, int& out) {
    if (raw < std::numeric_limits<int>::min() || raw > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(raw);
    return true;
}

// 3.0 and 1e2 are whole numbers too; a fraction is not an int.
bool WholeOf(double raw, int& out) {
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused as
    // well.
    if (!(raw >= static_cast<double>(std::numeric_limits<int>::min()) &&
          raw <= static_cast<double>(std::numeric_limits<int>::max())))
        return false;
    if (raw != std::trunc(raw)) return false;
    out = static_cast<int>(raw);
    return true;
}

}  // namespace

bool ReadInt(const Value& value, int& out) {
    switch (value.GetType()) {
        case Value::Type::Integer:
            return WholeOf(value.Integer(), out);
        case Value::Type::Float:
            return WholeOf(value.Float(), out);
        default:
            return false;  // unsigned values are all above int64, so beyond 32 bits too
    }
}

bool ReadInt(const nlohmann::json& value, int& out) {
    // Has to come before the signed test, which nlohmann also answers with true for unsigned
    // numbers: 18446744073709551615 read as int64 would be -1 and pass as an int.
    if (value.is_number_unsigned()) {
        auto raw = value.get<uint64_t>();
        return raw <= static_cast<uint64_t>(std::numeric_limits<int>::max()) && WholeOf(static_cast<int64_t>(raw), out);
    }
    if (value.is_number_integer()) return WholeOf(value.get<int64_t>(), out);
    if (value.is_number_float()) return WholeOf(value.get<double>(), out);
    return false;
}

bool ReadFloat(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    out = static_cast<float>(value.get<double>());
    return true;
}

bool ReadVector3(const nlohmann::json& value, Vector3& out) {
    if (!value.is_object()) return false;
    // Starts from a fresh vector, so a missing component does not keep the caller's old value;
    // `out` changes only when an object was given.
    Vector3 read;
    auto component = [&](std::string_view key, float& target) {
        auto found = value.find(key);
        if (found != value.end()) ReadFloat(*found, target);
    };
    component("x", read.x);
    component("y", read.y);
    component("z", read.z);
    out = read;
    return true;
}

void WarnListCut(std::string_view key, size_t length) {
    log::Warning("The list \"" + std::string(key) + "\" holds " + std::to_string(length) +
                 " entries; only the first " + std::to_string(MAX_LIST_LENGTH) + " are read");
}

bool ReadFloat(const Value& value, float& out) {
    if (!value.IsNumber()) return false;
    out = static_cast<float>(value.Float());
    return true;
}

bool ReadVector3(const Value& value, Vector3& out) {
    if (!value.Is(Value::Type::Object)) return false;
    Vector3 read;
    value.ForEachMember([&](std::string_view key, Value component) {
        // Also keeps an empty key from being indexed below.
        if (key.size() != 1) return;
        float* target = key[0] == 'x' ? &read.x : key[0] == 'y' ? &read.y : key[0] == 'z' ? &read.z : nullptr;
        if (!target) return;
        // A key named twice counts with its last value, as everywhere else.
        *target = 0;
        // A non-number leaves the target alone, so {"x":1,"x":"a"} ends with x at 0, not 1.
        ReadFloat(component, *target);
    });
    out = read;
    return true;
}

void WriteInt(std::string& out, int value) {
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void WriteFloat(std::string& out, float value) {
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(value)) {
        out += '0';
        return;
    }
    // Shortest text that reads back as the same float; fixed or exponent form, whichever is shorter.
    char buffer[32];
    // 0.1f gives "0.1", 3.0f gives "3" and 100000.0f gives "1e+05", one character shorter than
    // "100000".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void WriteString(std::string& out, std::string_view value) {
    // Adds the quotes and escapes, and keeps non-ASCII text as UTF-8. Invalid bytes become U+FFFD;
    // nlohmann's default handler would throw on them.
    out += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Appends compact text that ReadVector3 accepts: (1, 0.5, NaN) gives {"x":1,"y":0.5,"z":0}.
void WriteVector3(std::string& out, const Vector3& value) {
    out += "{\"x\":";
    WriteFloat(out, value.x);
    out += ",\"y\":";
    WriteFloat(out, value.y);
    out += ",\"z\":";
    WriteFloat(out, value.z);
    out += '}';
}

}  // namespace detail
}  // namespace host::json
