#include "host/formats/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace host::json {
namespace {

// Counts brackets outside strings, so a text that nests too deep is refused before the parser
// builds any of it. Malformed text may be miscounted here; the parser rejects it anyway.
bool NestsWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::optional<nlohmann::json> Parse(std::string_view text) {
    // The parser takes a NUL byte for the end of the input and would accept "[0]", a NUL and then
    // anything at all; JSON has no place for a raw NUL.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    if (!NestsWithin(text, MAX_DEPTH)) return std::nullopt;
    // The parser checks UTF-8 inside strings; any other byte above ASCII is no token.
    auto tree = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (tree.is_discarded()) return std::nullopt;
    return tree;
}

std::optional<std::string> TextOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get_ref<const std::string&>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;
}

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
        if (!tree || !tree->is_number()) return 0;
        return WholeNumberOf(*tree);
    } else {
        return 0;
    }
    if (!std::isfinite(number)) return 0;
    double truncated = std::trunc(number);
    if (truncated < std::numeric_limits<int>::min() || truncated > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(truncated);
}

namespace detail {

bool ReadInt(const nlohmann::json& value, int& out) {
    constexpr int64_t LOWEST = std::numeric_limits<int>::min();
    constexpr int64_t HIGHEST = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        auto raw = value.get<uint64_t>();
        if (raw > static_cast<uint64_t>(HIGHEST)) return false;
        out = static_cast<int>(raw);
        return true;
    }
    if (value.is_number_integer()) {
        auto raw = value.get<int64_t>();
        if (raw < LOWEST || raw > HIGHEST) return false;
        out = static_cast<int>(raw);
        return true;
    }
    if (value.is_number_float()) {
        // 3.0 and 1e2 are whole numbers too; a fraction is not an int.
        double raw = value.get<double>();
        if (!(raw >= static_cast<double>(LOWEST) && raw <= static_cast<double>(HIGHEST))) return false;
        if (raw != std::trunc(raw)) return false;
        out = static_cast<int>(raw);
        return true;
    }
    return false;
}

bool ReadFloat(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    out = static_cast<float>(value.get<double>());
    return true;
}

bool ReadVector3(const nlohmann::json& value, Vector3& out) {
    if (!value.is_object()) return false;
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

void WriteInt(std::string& out, int value) {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void WriteFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += '0';
        return;
    }
    // Shortest text that reads back as the same float; fixed or exponent form, whichever is shorter.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void WriteString(std::string& out, std::string_view value) {
    out += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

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
