#pragma once
// Locale-aware comparison and case mapping of UTF-8 texts, on ICU. A locale is named the ICU
// way ("en", "de", "tr", "en_US"); a name ICU does not know falls back to its root rules.
#include <cstddef>
#include <string>
#include <string_view>

namespace host::text {

// The characters (code points) of a UTF-8 text: every byte that is not a continuation byte.
size_t CharacterCount(std::string_view text);
// One star a character, as a password is shown.
inline std::string Masked(std::string_view text) {
    return std::string(CharacterCount(text), '*');
}

// Texts from content as one printable line, as printouts and log lines show them: control
// characters (C0, DEL and C1) are written as JSON escapes ("\n", "\u001b"), a byte that is not
// UTF-8 as U+FFFD; the rest stands as it is.
std::string Escaped(std::string_view text);
// The same in double quotes, with quotes and backslashes escaped too: a JSON string.
std::string Quoted(std::string_view text);

// Below zero when `a` sorts before `b` in `locale`, zero when they sort alike, above zero after.
// One collator is kept per locale, so sorting pays for it once.
int Compare(std::string_view a, std::string_view b, std::string_view locale);

// A key whose byte order is the order Compare gives in `locale`; texts that compare alike get
// equal keys. Sorting many texts makes each key once instead of comparing texts again and again;
// the keys of recent texts are kept.
std::string SortKey(std::string_view text, std::string_view locale);

std::string ToLower(std::string_view text, std::string_view locale);
std::string ToUpper(std::string_view text, std::string_view locale);

// The first letter in title case, the rest as it stands ("éclair" -> "Éclair").
std::string UpperFirst(std::string_view text, std::string_view locale);

// Drops the kept collators and sort keys (tests start from a clean state).
void ClearCollators();

}  // namespace host::text
