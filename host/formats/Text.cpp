#include "host/formats/Text.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>

namespace host::text {

size_t CharacterCount(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}
namespace {

using Collators = std::map<std::string, std::unique_ptr<icu::Collator>, std::less<>>;

Collators& KeptCollators() {
    static Collators collators;
    return collators;
}

icu::Locale MakeLocale(std::string_view name) {
    return icu::Locale(std::string(name).c_str());
}

// Null when ICU cannot build one; the comparison then falls back to byte order.
icu::Collator* CollatorFor(std::string_view locale) {
    Collators& collators = KeptCollators();
    auto found = collators.find(locale);
    if (found == collators.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(MakeLocale(locale), status));
        if (U_FAILURE(status)) collator.reset();
        found = collators.emplace(std::string(locale), std::move(collator)).first;
    }
    return found->second.get();
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

int Compare(std::string_view a, std::string_view b, std::string_view locale) {
    if (icu::Collator* collator = CollatorFor(locale)) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result =
            collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                  icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        if (U_SUCCESS(status)) return result;
    }
    return a.compare(b);
}

std::string ToLower(std::string_view text, std::string_view locale) {
    return ToUtf8(FromUtf8(text).toLower(MakeLocale(locale)));
}

std::string ToUpper(std::string_view text, std::string_view locale) {
    return ToUtf8(FromUtf8(text).toUpper(MakeLocale(locale)));
}

std::string UpperFirst(std::string_view text, std::string_view locale) {
    // Title case, not upper case: a first "ß" becomes "Ss" and a first "ǆ" becomes "ǅ".
    return ToUtf8(FromUtf8(text).toTitle(nullptr, MakeLocale(locale),
                                         U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_LOWERCASE));
}

void ClearCollators() {
    KeptCollators().clear();
}

}  // namespace host::text
