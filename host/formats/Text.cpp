/*
 * Escapes, compares and case-maps UTF-8 text. Escaping works on the bytes alone, through
 * AppendEscaped and SequenceLength, while comparison and case mapping go through ICU. Compare and
 * SortKey draw on the same collator for a locale and both fall back to byte order when there is
 * none, which keeps their orders in step. Collators, locales and sort keys live in function-local
 * statics that fill on first use; ClearCollators empties the collators and sort keys but leaves
 * the locales.
 */
#include "host/formats/Text.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <unordered_map>

namespace host::text {

// Expects valid UTF-8 and does not check it. Continuation bytes have the form 10xxxxxx, so "é" (C3
// A9) counts once, for C3.
size_t CharacterCount(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}
namespace {

// The length of the UTF-8 sequence at `at`, or 0 when it is not one (overlong forms and
// surrogates included).
size_t SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range depends on the lead: E0 needs A0 or more and F0 needs 90 or
        // more, or the form is overlong; ED stops at 9F, before the surrogates, and F4 at 8F,
        // which ends the range at U+10FFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    // Checked before any later byte is read, so a sequence cut off by the end of the text is
    // refused without reading past it.
    if (length == 0 || at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    return length;
}

void AppendEscaped(std::string& out, std::string_view text, bool quoted) {
    static constexpr char HEX[] = "0123456789abcdef";
    const auto code = [&](unsigned value) {
        out += "\\u00";
        out += HEX[value >> 4];
        out += HEX[value & 0xF];
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = SequenceLength(text, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                // Moves on by one byte only, so valid text right after a bad byte is still found.
                // A three-byte character missing its last byte gives two U+FFFD, one for each byte
                // left.
                ++i;
                continue;
            }
            const auto next = static_cast<unsigned char>(text[i + 1]);
            // After a C2 lead the code point equals the second byte, so C2 85 is U+0085 and can be
            // written from that byte alone.
            if (c == 0xC2 && next < 0xA0)
                code(next);  // C1 controls: some terminals act on them
            else
                out.append(text.substr(i, length));
            i += length;
            continue;
        }
        // The two strings run in parallel: a newline is found at index 2 of SHORT and takes the
        // 'n' at index 2 of LETTERS.
        static constexpr std::string_view SHORT = "\b\f\n\r\t", LETTERS = "bfnrt";
        // Without quotes these two characters pass through as they are.
        if (quoted && (c == '"' || c == '\\')) {
            out += '\\';
            out += static_cast<char>(c);
        } else if (size_t at = SHORT.find(static_cast<char>(c)); at != std::string_view::npos) {
            out += '\\';
            out += LETTERS[at];
        } else if (c < 0x20 || c == 0x7F) {
            code(c);
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
}

using Collators = std::map<std::string, std::unique_ptr<icu::Collator>, std::less<>>;

Collators& KeptCollators() {
    static Collators collators;
    return collators;
}

// Kept per name: lists lower-case and title-case a text a row, and building a locale costs more
// than the case mapping of a short name.
const icu::Locale& MakeLocale(std::string_view name) {
    static std::map<std::string, icu::Locale, std::less<>> locales;
    auto found = locales.find(name);
    if (found == locales.end())
        found = locales.emplace(std::string(name), icu::Locale(std::string(name).c_str())).first;
    return found->second;
}

// Null when ICU cannot build one; the comparison then falls back to byte order.
icu::Collator* CollatorFor(std::string_view locale) {
    Collators& collators = KeptCollators();
    auto found = collators.find(locale);
    if (found == collators.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(MakeLocale(locale), status));
        // The null is stored like a collator, so a locale that failed is not tried again until
        // ClearCollators.
        if (U_FAILURE(status)) collator.reset();
        found = collators.emplace(std::string(locale), std::move(collator)).first;
    }
    return found->second.get();
}

// ICU replaces malformed bytes with U+FFFD here, so case mapping does not return them as they
// came. The length is handed over as an int32.
icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text, false);
    return out;
}

std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    AppendEscaped(out, text, true);
    out += '"';
    return out;
}

int Compare(std::string_view a, std::string_view b, std::string_view locale) {
    if (icu::Collator* collator = CollatorFor(locale)) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result =
            collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                  icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        // A failed comparison also ends in byte order. Only the sign of the result has meaning,
        // since the two paths may return different magnitudes.
        if (U_SUCCESS(status)) return result;
    }
    return a.compare(b);
}

namespace {
std::string MakeSortKey(std::string_view text, std::string_view locale);

// With is_transparent here and std::equal_to<>, find takes a string_view directly, so a hit builds
// no temporary string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using SortKeys = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

std::map<std::string, SortKeys, std::less<>>& KeptSortKeys() {
    static std::map<std::string, SortKeys, std::less<>> kept;
    return kept;
}
}  // namespace

std::string SortKey(std::string_view text, std::string_view locale) {
    // Lists sort the same catalogue names again and again; the keys are kept, a bounded number.
    constexpr size_t KEPT_KEYS = 8192;
    auto& kept = KeptSortKeys();
    auto forLocale = kept.find(locale);
    if (forLocale == kept.end()) forLocale = kept.emplace(std::string(locale), SortKeys{}).first;
    SortKeys& keys = forLocale->second;
    auto found = keys.find(text);
    if (found != keys.end()) return found->second;
    // The limit holds per locale. A full map is emptied whole rather than entry by entry, and the
    // next sort fills it again. Callers get copies of the keys, so emptying it does not affect
    // keys already handed out.
    if (keys.size() >= KEPT_KEYS) keys.clear();
    return keys.emplace(std::string(text), MakeSortKey(text, locale)).first->second;
}

namespace {
std::string MakeSortKey(std::string_view text, std::string_view locale) {
    icu::Collator* collator = CollatorFor(locale);
    if (!collator) return std::string(text);  // byte order, as Compare falls back to
    const icu::UnicodeString unicode = FromUtf8(text);
    std::string key(64, '\0');
    int32_t length = collator->getSortKey(unicode, reinterpret_cast<uint8_t*>(key.data()),
                                          static_cast<int32_t>(key.size()));
    // getSortKey returns the length it needs, closing zero included, even when the buffer is too
    // small. If it reports 80 for the 64-byte buffer, the key grows to 80, is made again, and ends
    // up 79 bytes long. A length of 0 gives an empty key.
    if (length > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<size_t>(length));
        length = collator->getSortKey(unicode, reinterpret_cast<uint8_t*>(key.data()), length);
    }
    // Without the closing zero byte.
    key.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
    return key;
}
}  // namespace

// The locale changes the result: "I" becomes "ı" in "tr" but "i" in "en".
std::string ToLower(std::string_view text, std::string_view locale) {
    return ToUtf8(FromUtf8(text).toLower(MakeLocale(locale)));
}

// The result can have more characters than the text: "ß" becomes "SS".
std::string ToUpper(std::string_view text, std::string_view locale) {
    return ToUtf8(FromUtf8(text).toUpper(MakeLocale(locale)));
}

// The whole-string option treats the text as one unit, so later words are not capitalised, and the
// no-lowercase option keeps capitals further on.
std::string UpperFirst(std::string_view text, std::string_view locale) {
    // Title case, not upper case: a first "ß" becomes "Ss" and a first "ǆ" becomes "ǅ".
    return ToUtf8(FromUtf8(text).toTitle(nullptr, MakeLocale(locale),
                                         U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_LOWERCASE));
}

// Both go together, because the kept keys were made by the kept collators. Pointers from
// CollatorFor end here, so none may be held across this call.
void ClearCollators() {
    KeptCollators().clear();
    KeptSortKeys().clear();
}

}  // namespace host::text
