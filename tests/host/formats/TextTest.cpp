/*
 * Checks text comparison and case mapping by locale, and the escaping that keeps a text on one
 * line. Comparison and sort keys are two ways to the same order, so each pair of words goes
 * through both. ClearCollators may be called between any of these calls without changing a result,
 * which the tests show by clearing and asking again. All texts are UTF-8, so expected results can
 * differ in length from their input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/formats/Text.h"

namespace text = host::text;

namespace {
// Only the sign of a comparison matters, not its size. A 5 becomes 1 - 0 = 1 and a -3 becomes 0 -
// 1 = -1.
int Sign(int value) {
    return (value > 0) - (value < 0);
}
}  // namespace

TEST(TextCompare, FollowsTheLocalesOrder) {
    struct Case {
        const char* locale;
        const char* a;
        const char* b;
        int sign;
    };
    // Accents and case decide only between words that are otherwise alike, so "resume" comes just
    // before "résumé". In Spanish "ñ" is a letter of its own after "n": by base letters alone
    // "ñandú" would come before "nube", yet here it follows.
    const std::vector<Case> cases = {
        {"en", "e", "é", -1},
        {"en", "é", "f", -1},
        {"en", "a", "B", -1},  // not code-unit order, where "B" comes first
        {"en", "apple", "Apple", -1},
        {"en", "resume", "résumé", -1},
        {"en", "a", "ab", -1},
        {"en", "same", "same", 0},
        {"en", "20240215", "20240101", 1},
        {"de", "Äpfel", "Birne", -1},
        {"sv", "zebra", "äpple", -1},  // in Swedish "ä" comes after "z"
        {"en", "zebra", "äpple", 1},
        {"es", "nube", "ñandú", -1},
        {"es", "ñandú", "oso", -1},
        {"xx", "e", "é", -1},  // unknown locale: root order
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.locale) + ": " + test.a + " ? " + test.b);
        EXPECT_EQ(Sign(text::Compare(test.a, test.b, test.locale)), test.sign);
        // Swapping the words must flip the sign, and the equal pair stays 0 both ways.
        EXPECT_EQ(Sign(text::Compare(test.b, test.a, test.locale)), -test.sign);
        // The sort keys order as the comparison does, kept or made afresh.
        for (int round = 0; round < 2; ++round) {
            // Sort keys compare byte by byte, without the locale at hand. Both must come from the
            // same locale to be comparable.
            EXPECT_EQ(Sign(text::SortKey(test.a, test.locale).compare(text::SortKey(test.b, test.locale))),
                      test.sign);
            // The first round can use what Compare left behind; clearing here makes the second
            // build it again, and the next row starts empty too.
            text::ClearCollators();
        }
    }
}

TEST(TextCompare, SortsAListAndSurvivesAClearedCache) {
    std::vector<std::string> names = {"Zebra", "Éclair", "banana", "eclair", "apple"};
    // Testing strictly below 0 makes equal names not less than each other, which std::sort
    // requires of its ordering.
    auto less = [](const std::string& a, const std::string& b) { return text::Compare(a, b, "en") < 0; };
    std::sort(names.begin(), names.end(), less);
    EXPECT_EQ(names, (std::vector<std::string>{"apple", "banana", "eclair", "Éclair", "Zebra"}));
    text::ClearCollators();
    EXPECT_LT(text::Compare("eclair", "Éclair", "en"), 0);
}

TEST(TextCase, MapsByTheLocalesRules) {
    enum class Map { Lower, Upper, UpperFirst };
    struct Case {
        Map map;
        const char* locale;
        const char* in;
        const char* out;
    };
    // Mapping can change the number of letters: "ß" becomes "SS", or "Ss" when only the first
    // letter is raised. Dutch raises "ij" as one letter, giving "IJsbeer", and Turkish pairs "i"
    // with "İ" and "I" with "ı".
    const std::vector<Case> cases = {
        {Map::Upper, "de", "straße", "STRASSE"},
        {Map::Upper, "en", "Start tour", "START TOUR"},
        {Map::Upper, "en", "i", "I"},
        {Map::Upper, "tr", "i", "İ"},
        {Map::Lower, "en", "I", "i"},
        {Map::Lower, "tr", "I", "ı"},
        {Map::Lower, "tr", "İSTANBUL", "istanbul"},
        {Map::Lower, "en", "ÉCOLE", "école"},
        {Map::Lower, "el", "ΟΔΟΣ", "οδος"},  // final sigma
        {Map::Lower, "en", "", ""},
        {Map::UpperFirst, "en", "éclair", "Éclair"},
        {Map::UpperFirst, "en", "exhibit", "Exhibit"},
        {Map::UpperFirst, "en", "vIDEO", "VIDEO"},  // the rest stands as it is
        {Map::UpperFirst, "en", "two words", "Two words"},
        {Map::UpperFirst, "en", "Video", "Video"},
        {Map::UpperFirst, "en", "ßtest", "Sstest"},
        {Map::UpperFirst, "tr", "istanbul", "İstanbul"},
        {Map::UpperFirst, "nl", "ijsbeer", "IJsbeer"},
        {Map::UpperFirst, "en", "", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.locale) + ": " + test.in);
        switch (test.map) {
            case Map::Lower:
                EXPECT_EQ(text::ToLower(test.in, test.locale), test.out);
                break;
            case Map::Upper:
                EXPECT_EQ(text::ToUpper(test.in, test.locale), test.out);
                break;
            case Map::UpperFirst:
                EXPECT_EQ(text::UpperFirst(test.in, test.locale), test.out);
                break;
        }
    }
}

TEST(TextEscape, ControlsBecomeEscapesAndTheTextStaysOneLine) {
    // `escaped` deals with controls and broken bytes only. `quoted` also puts a backslash before
    // quotes and backslashes, so it alone can tell a backslash in the text from one that begins an
    // escape.
    struct Case {
        std::string in, escaped, quoted;
    };
    // The row with the zero byte needs its length of 17 to reach past it. In the invalid row 0xFF
    // and the cut-short 0xC3 give one U+FFFD each, "(" stays, and the three bytes of the encoded
    // surrogate give three more. The last row shows that an emoji and U+2028 pass unchanged.
    const std::vector<Case> cases = {
        {"Éclair at 5 °C", "Éclair at 5 °C", "\"Éclair at 5 °C\""},
        {"a\nfailed: b\r\t", "a\\nfailed: b\\r\\t", "\"a\\nfailed: b\\r\\t\""},
        {"say \"hi\" \\ o", "say \"hi\" \\ o", "\"say \\\"hi\\\" \\\\ o\""},
        {std::string("nul\0 esc\x1b[2J del\x7f", 17), "nul\\u0000 esc\\u001b[2J del\\u007f",
         "\"nul\\u0000 esc\\u001b[2J del\\u007f\""},
        // C1 controls (CSI, NEL) escaped; bytes that are not UTF-8 replaced, one by one.
        {"\xc2\x9b"
         "2J\xc2\x85",
         "\\u009b2J\\u0085", "\"\\u009b2J\\u0085\""},
        {"\xff\xc3(\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd(\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd",
         "\"\xef\xbf\xbd\xef\xbf\xbd(\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
        {"\xf0\x9f\x8e\xbf \xe2\x80\xa8", "\xf0\x9f\x8e\xbf \xe2\x80\xa8",
         "\"\xf0\x9f\x8e\xbf \xe2\x80\xa8\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(text::Escaped(c.in), c.escaped);
        EXPECT_EQ(text::Quoted(c.in), c.quoted);
    }
}
