/*
 * Splits a data address at its first comma into a header and a payload and decodes the payload to
 * bytes. Parse strips the scheme and a closing base64 mark, has IsMediaType check what is left of
 * the header, then hands the payload to base64::Decode or PercentDecode. The result owns its data,
 * so the address text may go away afterwards.
 */
#include "host/formats/DataUrl.h"

#include <algorithm>

#include "host/formats/Base64.h"

namespace host {
namespace {

constexpr std::string_view SCHEME = "data:";
constexpr std::string_view BASE64_MARK = ";base64";
constexpr std::string_view DEFAULT_MEDIA_TYPE = "text/plain;charset=US-ASCII";

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters of `b` as `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// A token of a MIME type: printable ASCII without blanks and separators.
bool IsToken(std::string_view text) {
    constexpr std::string_view SEPARATORS = "()<>@,;:\\\"/[]?={} \t";
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        // Bytes from 0x80 up fail here whether char is signed (negative) or unsigned (above 127).
        return c > 32 && c < 127 && SEPARATORS.find(c) == std::string_view::npos;
    });
}

// "type/subtype" followed by ";name=value" parameters; the type may be left out before parameters.
bool IsMediaType(std::string_view text) {
    const size_t end = text.find(';');
    const std::string_view type = text.substr(0, end);
    if (!type.empty()) {
        const size_t slash = type.find('/');
        if (slash == std::string_view::npos || !IsToken(type.substr(0, slash)) ||
            !IsToken(type.substr(slash + 1)))
            return false;
    }
    for (size_t start = end; start != std::string_view::npos;) {
        const size_t next = text.find(';', start + 1);
        // With no further ";" the count is huge and substr stops at the end of the text. A
        // trailing ";" leaves an empty parameter, which has no "=" and is refused.
        const std::string_view parameter = text.substr(start + 1, next - start - 1);
        const size_t equals = parameter.find('=');
        if (equals == std::string_view::npos || !IsToken(parameter.substr(0, equals)) ||
            equals + 1 == parameter.size())
            return false;
        start = next;
    }
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = LowerAscii(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::vector<uint8_t>> PercentDecode(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(static_cast<uint8_t>(text[i]));
            continue;
        }
        // Both digits must be there: "%4" at the end is refused, "%41" gives 4 << 4 | 1, the byte
        // 0x41. A bad first digit makes `low` -1 too, so one test covers both.
        const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0) return std::nullopt;
        out.push_back(static_cast<uint8_t>(high << 4 | low));
        i += 2;
    }
    return out;
}

}  // namespace

std::optional<DataUrl> DataUrl::Parse(std::string_view url) {
    if (url.size() < SCHEME.size() || !EqualsIgnoringCase(url.substr(0, SCHEME.size()), SCHEME))
        return std::nullopt;
    url.remove_prefix(SCHEME.size());
    const size_t comma = url.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::string_view header = url.substr(0, comma);
    const std::string_view data = url.substr(comma + 1);

    DataUrl result;
    // The mark has to go before the media type is checked: as a parameter it has no "=" and would
    // be refused. So it is accepted just at the end of the header.
    if (header.size() >= BASE64_MARK.size() &&
        EqualsIgnoringCase(header.substr(header.size() - BASE64_MARK.size()), BASE64_MARK)) {
        result.base64 = true;
        header.remove_suffix(BASE64_MARK.size());
    }
    if (!IsMediaType(header)) return std::nullopt;
    // A header of ";charset=utf-8" becomes "text/plain;charset=utf-8".
    if (header.empty())
        result.mediaType = DEFAULT_MEDIA_TYPE;
    else if (header.front() == ';')
        result.mediaType = "text/plain" + std::string(header);
    else
        result.mediaType = header;

    auto bytes = result.base64 ? base64::Decode(data) : PercentDecode(data);
    if (!bytes) return std::nullopt;
    result.bytes = std::move(*bytes);
    return result;
}

}  // namespace host
