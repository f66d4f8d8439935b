/*
 * Turns bytes into padded base64 and back, working on groups of three bytes held as 24 bits and
 * cut into four 6-bit values. Encode looks each value up in ALPHABET; Decode goes through VALUES,
 * the reverse table built from it at compile time, and returns nullopt for characters or padding
 * that do not fit.
 */
#include "host/formats/Base64.h"

#include <array>

namespace host::base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t NOT_BASE64 = -1;

constexpr std::array<int8_t, 256> MakeValues() {
    std::array<int8_t, 256> values{};
    values.fill(NOT_BASE64);
    for (size_t i = 0; i < ALPHABET.size(); ++i)
        values[static_cast<uint8_t>(ALPHABET[i])] = static_cast<int8_t>(i);
    return values;
}
constexpr std::array<int8_t, 256> VALUES = MakeValues();

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // The exact final length: 4 bytes round up to 2 groups, so 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        out += ALPHABET[group >> 18 & 63];
        out += ALPHABET[group >> 12 & 63];
        out += ALPHABET[group >> 6 & 63];
        out += ALPHABET[group & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, and the missing ones count as zero bits: the single byte 0x4D
        // gives the values 19 and 16, written "TQ==".
        const uint32_t group = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out += ALPHABET[group >> 18 & 63];
        out += ALPHABET[group >> 12 & 63];
        out += rest == 2 ? ALPHABET[group >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int filled = 0;   // characters in the current group of four
    int padding = 0;  // "=" seen; only more "=" and blanks may follow
    for (char c : text) {
        if (IsBlank(c)) continue;
        if (c == '=') {
            // Padding stands only in the last two places of a group, after at least two characters.
            if (filled + padding < 2 || filled + padding > 3) return std::nullopt;
            ++padding;
            continue;
        }
        const int8_t value = VALUES[static_cast<uint8_t>(c)];
        // Data after "=" is refused too, so two padded texts joined together do not decode.
        if (value == NOT_BASE64 || padding > 0) return std::nullopt;
        group = group << 6 | static_cast<uint32_t>(value);
        if (++filled == 4) {
            out.push_back(static_cast<uint8_t>(group >> 16));
            out.push_back(static_cast<uint8_t>(group >> 8));
            out.push_back(static_cast<uint8_t>(group));
            group = 0;
            filled = 0;
        }
    }
    if (padding == 0) {
        // Without "=" the last group must be full: "TWFu" decodes, "TWFuTQ" does not. Empty text
        // gives an empty vector, not nullopt.
        if (filled != 0) return std::nullopt;
        return out;
    }
    if (filled + padding != 4) return std::nullopt;
    // Two characters carry one byte, three carry two; the spare low bits are ignored.
    group <<= 6 * padding;
    // For "TQ==" the group is 0x4D0, shifted by 12 to 0x4D0000, so this yields 0x4D.
    out.push_back(static_cast<uint8_t>(group >> 16));
    if (filled == 3) out.push_back(static_cast<uint8_t>(group >> 8));
    return out;
}

}  // namespace host::base64
