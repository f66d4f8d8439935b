/*
 * Checks which texts the JSON parser takes, how a record is filled from them and how it is written
 * back. The records list their keys and members in Fields(), and reading and writing both go by
 * that list. Many reading tests write the record again and compare text, so they lean on the
 * writer, which the round trip and float tests pin down exactly. The suite tests run the parser
 * over a corpus of files whose name prefix tells the expected outcome.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/formats/Json.h"

namespace {

namespace json = host::json;
using host::Vector3;

// The fixed underlying type lets the enum hold numbers that have no enumerator, which the tests
// use with 512 and -1.
enum class Kind : int32_t { None = 0, One = 1 };

// Element type for the list fields. Its default, a = 0 and an empty b, is also what shows up where
// an element is null or not an object.
struct Inner {
    int a = 0;
    std::string b;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("a", &Inner::a), json::Field("b", &Inner::b));
    }
};

using InnerList = std::vector<std::shared_ptr<Inner>>;

// Has one member for each shape a field can take, among them a shared pointer to a list and a list
// of shared pointers. Several defaults are deliberately not zero, so a field left alone can be
// told from one that was cleared.
struct Sample {
    int count = 7;
    float ratio = 0.5f;
    std::string label = "none";
    Kind kind = Kind::None;
    Vector3 where{1, 1, 1};
    std::vector<int> ids;
    std::vector<Inner> inners;
    Inner inner;
    std::shared_ptr<InnerList> shared = std::make_shared<InnerList>();
    InnerList owned;

    // The order of the tuple is the order of the keys in the written text. DEFAULT_SAMPLE and the
    // round trip compare that text exactly, so moving a field here means changing both.
    static constexpr auto Fields() {
        using json::Field;
        return std::make_tuple(Field("count", &Sample::count), Field("ratio", &Sample::ratio),
                               Field("label", &Sample::label), Field("kind", &Sample::kind),
                               Field("where", &Sample::where), Field("ids", &Sample::ids),
                               Field("inners", &Sample::inners), Field("inner", &Sample::inner),
                               Field("shared", &Sample::shared), Field("owned", &Sample::owned));
    }
};

constexpr const char* DEFAULT_SAMPLE =
    R"({"count":7,"ratio":0.5,"label":"none","kind":0,"where":{"x":1,"y":1,"z":1},"ids":[],"inners":[],)"
    R"("inner":{"a":0,"b":""},"shared":[],"owned":[]})";

// Nested(2) gives "[[]]": the depth counts the innermost, empty array too.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Callers use the result without checking it, so it suits only texts known to parse. The document
// is a temporary there and lives until the end of the full expression, which is after FromTree has
// returned.
std::optional<json::Document> Root(std::string_view text) { return json::Document::Parse(text); }

// Binary mode keeps the bytes as stored, line endings and broken UTF-8 included, because the
// corpus tests depend on them.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of the parsing corpus whose name starts with the prefix, with its text.
std::vector<std::pair<std::string, std::string>> Corpus(const std::string& prefix) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(MUSEUM_CORPORA_DIR) /
                                                                 "json/test_parsing")) {
        auto name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix without scanning the rest of the name.
        if (name.rfind(prefix, 0) == 0) files.emplace_back(name, ReadFile(entry.path()));
    }
    return files;
}

TEST(JsonParse, NestingDeeperThan512IsRejected) {
    EXPECT_TRUE(json::Parse(Nested(512)));
    EXPECT_FALSE(json::Parse(Nested(513)));

    std::string objects;
    // Each opening is five characters long. Dropping the first five and the final brace below
    // therefore removes exactly one level, from 513 to 512.
    for (int i = 0; i < 513; ++i) objects += R"({"k":)";
    objects += "1" + std::string(513, '}');
    EXPECT_FALSE(json::Parse(objects));
    EXPECT_TRUE(json::Parse(objects.substr(5, objects.size() - 6)));  // 512 levels

    // Brackets inside strings, escaped quotes included, are text, not nesting: also where the
    // depth is counted before parsing, at the limit and beside a number too large for 64 bits.
    const std::string quoted = "\"a \\\" [[[[ \\\\\"";  // "a \" [[[[ \\"
    // The first text is one array holding a string; if the escaped quote ended that string, 600
    // brackets would count. In the second the string ends in an escaped backslash, so the quote
    // after it does close the string, and the 512 real levels sit right at the limit.
    for (std::string text :
         {"[\"\\\"" + std::string(600, '[') + "\"]", std::string(512, '[') + quoted + std::string(512, ']'),
          "[" + quoted + ",123456789012345678901234567890," + Nested(510) + "]"}) {
        EXPECT_TRUE(json::Parse(text)) << text.substr(0, 40);
        EXPECT_TRUE(json::Document::Parse(text)) << text.substr(0, 40);
    }
}

TEST(JsonParse, RejectsMalformedText) {
    // The byte rows are invalid UTF-8: a lone 0xFF, a two-byte sequence cut short and an encoded
    // surrogate. 1e999 is well formed but too large for a double, and a raw control character may
    // not stand in a string.
    for (std::string text : {"", " ", "{", "[1,]", "{\"a\":1} x", "NaN", "{'a':1}", "\"\xff\"", "\"\xc3\"",
                             "\"\xed\xa0\x80\"", "[1e999]", "[\"a\x01\"]", "// c\n{}"}) {
        EXPECT_FALSE(json::Parse(text)) << text;
    }
    // The explicit length makes the zero byte part of the text, where it counts as something left
    // over after the value.
    EXPECT_FALSE(json::Parse(std::string("[0]\0", 4)));
    auto tree = json::Parse(" {\"a\":[1,2.5,\"\xc3\xa9\"]} ");
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["a"][2], "\xc3\xa9");
}

TEST(JsonSuite, AcceptsEveryYFile) {
    auto files = Corpus("y_");
    // Without a lower bound on the count, an empty or incomplete corpus would let the loop pass
    // having checked little or nothing.
    ASSERT_GT(files.size(), 90u);
    for (const auto& [name, text] : files) EXPECT_TRUE(json::Parse(text)) << name;
}

TEST(JsonSuite, RejectsEveryNFile) {
    auto files = Corpus("n_");
    ASSERT_GT(files.size(), 180u);
    for (const auto& [name, text] : files) EXPECT_FALSE(json::Parse(text)) << name;
}

// The files whose outcome the standard leaves open; every other i_ file is refused.
TEST(JsonSuite, ImplementationDefinedFilesHaveFixedOutcomes) {
    const std::set<std::string> accepted = {
        "i_number_double_huge_neg_exp.json",   // underflows to 0
        "i_number_real_underflow.json",        // likewise
        "i_number_too_big_neg_int.json",       // whole numbers beyond 64 bits read as floats
        "i_number_too_big_pos_int.json",
        "i_number_very_big_negative_int.json",
        "i_structure_500_nested_arrays.json",  // within the nesting limit
        "i_structure_UTF-8_BOM_empty_object.json",  // a leading byte order mark is skipped
    };
    auto files = Corpus("i_");
    ASSERT_GT(files.size(), 30u);
    // Counts the listed files that were actually met. A misspelt or absent name would otherwise go
    // unnoticed, since the loop looks only at files that exist.
    size_t seen = 0;
    for (const auto& [name, text] : files) {
        bool expected = accepted.count(name) > 0;
        seen += expected;
        EXPECT_EQ(json::Parse(text).has_value(), expected) << name;
    }
    EXPECT_EQ(seen, accepted.size());
}

// Fills the fields with values that are easy to lose: the smallest int, a float that is not exact
// in binary, characters needing escapes, an enum number without a name and a null element.
TEST(JsonRead, RoundTripKeepsEveryField) {
    Sample sample;
    sample.count = std::numeric_limits<int>::min();
    sample.ratio = 0.1f;
    sample.label = "quote \" backslash \\ line\n tab\t bell\x07 slash / \xc3\xa9";
    sample.kind = static_cast<Kind>(512);
    sample.where = {1.5f, 0, -2};
    sample.ids = {3, -1, 2147483647};
    sample.inners = {Inner{1, "x"}, Inner{2, "y"}};
    sample.inner = {9, "in"};
    sample.shared->push_back(std::make_shared<Inner>(Inner{4, "s"}));
    sample.owned = {std::make_shared<Inner>(Inner{5, "o"}), nullptr};

    std::string text = json::Write(sample);
    EXPECT_EQ(text,
              R"({"count":-2147483648,"ratio":0.1,"label":"quote \" backslash \\ line\n tab\t bell\u0007 )"
              "slash / \xc3\xa9\""
              R"(,"kind":512,"where":{"x":1.5,"y":0,"z":-2},"ids":[3,-1,2147483647],)"
              R"("inners":[{"a":1,"b":"x"},{"a":2,"b":"y"}],"inner":{"a":9,"b":"in"},)"
              R"("shared":[{"a":4,"b":"s"}],"owned":[{"a":5,"b":"o"},{"a":0,"b":""}]})");

    Sample back;
    ASSERT_TRUE(json::Read(text, back));
    // Comparing the texts covers every field at once, but a null element and a default one are
    // written alike, so the pointer is checked separately below.
    EXPECT_EQ(json::Write(back), text);
    EXPECT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(back.label, sample.label);
    EXPECT_EQ(back.where, (Vector3{1.5f, 0, -2}));
    ASSERT_EQ(back.owned.size(), 2u);
    EXPECT_NE(back.owned[1], nullptr);  // a null element reads back as a default record
}

TEST(JsonRead, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    Sample sample;
    // Keys match by exact case, so "Count" is unknown, and the "count" inside the unknown object
    // must not reach the outer field. Within `inner` the same rules apply: "c" is ignored and `a`
    // keeps its default.
    ASSERT_TRUE(json::Read(R"({"unknown":{"count":1},"Count":2,"ids":[4],"inner":{"b":"z","c":1}})", sample));
    EXPECT_EQ(sample.count, 7);
    EXPECT_EQ(sample.ids, (std::vector<int>{4}));
    EXPECT_EQ(sample.inner.a, 0);
    EXPECT_EQ(sample.inner.b, "z");
    EXPECT_EQ(sample.where, (Vector3{1, 1, 1}));
}

// Each row reads one text, then checks one field as the record writes it back.
TEST(JsonRead, ValuesOfTheWrongTypeLeaveTheField) {
    // `expected` is JSON text as well, so strings carry their quotes. Where it equals the default
    // from Sample, the value was not taken.
    struct Case {
        const char* text;
        const char* key;
        const char* expected;
    };
    // An int takes any whole number in range however it is spelt: 3.0 gives 3 and -4e2 gives -400,
    // but 2147483648 is one too many. Once `where` is given an object, its missing or unusable
    // parts become 0 instead of keeping the default 1; an array leaves the whole vector alone.
    // Unusable list elements keep their place as defaults, so [1,"a",null,2.5,3] still has five
    // entries.
    const Case cases[] = {
        {R"({"count":"5"})", "count", "7"},
        {R"({"count":null})", "count", "7"},
        {R"({"count":true})", "count", "7"},
        {R"({"count":1.5})", "count", "7"},
        {R"({"count":3.0})", "count", "3"},
        {R"({"count":-4e2})", "count", "-400"},
        {R"({"count":2147483647})", "count", "2147483647"},
        {R"({"count":2147483648})", "count", "7"},
        {R"({"count":-2147483649})", "count", "7"},
        {R"({"count":18446744073709551615})", "count", "7"},
        {R"({"count":1e300})", "count", "7"},
        {R"({"count":100000000000000000000})", "count", "7"},
        {R"({"count":-100000000000000000000,"label":"kept"})", "label", "\"kept\""},
        {R"({"count":1,"count":"x"})", "count", "7"},  // a key named twice counts with its last value
        {R"({"count":"x","count":2})", "count", "2"},
        {R"({"ratio":"0.1"})", "ratio", "0.5"},
        {R"({"ratio":2})", "ratio", "2"},
        {R"({"ratio":-1e-3})", "ratio", "-0.001"},
        {R"({"ratio":0.1000000000000000055511151231257827})", "ratio", "0.1"},
        {R"({"ratio":100000000000000000000})", "ratio", "1e+20"},
        {R"({"ratio":1e-400})", "ratio", "0"},
        {R"({"label":5})", "label", "\"none\""},
        {R"({"label":null})", "label", "\"none\""},
        {R"({"label":"\u00e9\ud83d\ude00 \"q\" \\ \/ \t"})", "label", "\"\xc3\xa9\xf0\x9f\x98\x80 \\\"q\\\" \\\\ / \\t\""},
        {"\xef\xbb\xbf{\"label\":\"\xd0\xb1\"}", "label", "\"\xd0\xb1\""},
        {R"({"kind":1})", "kind", "1"},
        {R"({"kind":-1})", "kind", "-1"},
        {R"({"kind":"One"})", "kind", "0"},
        {R"({"kind":4294967296})", "kind", "0"},
        {R"({"where":[2,3,4]})", "where", R"({"x":1,"y":1,"z":1})"},
        {R"({"where":{"x":2}})", "where", R"({"x":2,"y":0,"z":0})"},
        {R"({"where":{"x":"2","y":3,"z":null}})", "where", R"({"x":0,"y":3,"z":0})"},
        {R"({"where":{"x":2,"x":"a","y":1,"y":4}})", "where", R"({"x":0,"y":4,"z":0})"},
        {R"({"ids":{"0":1}})", "ids", "[]"},
        {R"({"ids":[1,"a",null,2.5,3]})", "ids", "[1,0,0,0,3]"},
        {R"({"inners":[{"a":1},5,[]]})", "inners", R"([{"a":1,"b":""},{"a":0,"b":""},{"a":0,"b":""}])"},
        {R"({"inner":5})", "inner", R"({"a":0,"b":""})"},
        {R"({"shared":null})", "shared", "[]"},
        {R"({"shared":[null,{"a":2}]})", "shared", R"([{"a":0,"b":""},{"a":2,"b":""}])"},
        {R"({"owned":"x"})", "owned", "[]"},
    };
    for (const auto& c : cases) {
        Sample sample;
        // A value that does not fit is passed over and does not fail the read, so fields after it
        // are still filled.
        ASSERT_TRUE(json::Read(c.text, sample)) << c.text;
        auto written = json::Parse(json::Write(sample));
        ASSERT_TRUE(written);
        EXPECT_EQ(written->at(c.key).dump(), c.expected) << c.text;
    }
}

TEST(JsonRead, TextThatIsNoObjectLeavesTheRecordUntouched) {
    // Some of these are valid JSON without being an object, others are broken. The text
    // "{"count":1" breaks off only after a usable value, so 42 surviving shows that nothing is
    // stored before the whole text has parsed.
    for (const char* text : {"", "[]", "5", "\"x\"", "null", "{", "{\"count\":1", "{\"count\":1}}"}) {
        Sample sample;
        sample.count = 42;
        EXPECT_FALSE(json::Read(text, sample)) << text;
        EXPECT_EQ(sample.count, 42) << text;
    }
    // A successful read starts from a fresh record; FromTree reads in place.
    Sample sample;
    sample.count = 42;
    sample.label = "kept";
    ASSERT_TRUE(json::Read(R"({"label":"read"})", sample));
    // The key is absent from the text, so the 7 comes from the fresh record; after FromTree below,
    // the 42 stays in the same situation.
    EXPECT_EQ(sample.count, 7);
    EXPECT_EQ(sample.label, "read");
    sample.count = 42;
    ASSERT_TRUE(json::FromTree(Root(R"({"label":"again"})")->Root(), sample));
    EXPECT_EQ(sample.count, 42);
    EXPECT_EQ(sample.label, "again");
    EXPECT_FALSE(json::FromTree(Root("[1]")->Root(), sample));
}

TEST(JsonRead, SharedListsAreFreshAndNeverNull) {
    Sample sample;
    // A second owner of the list. It keeps the old list alive, so the new one cannot be given the
    // same address and the pointer comparison below is reliable.
    auto before = sample.shared;
    before->push_back(std::make_shared<Inner>());
    ASSERT_TRUE(json::FromTree(Root(R"({"shared":[{"a":1},{"a":2}]})")->Root(), sample));
    ASSERT_NE(sample.shared, before);  // a holder of the old list does not see the read
    EXPECT_EQ(before->size(), 1u);
    ASSERT_EQ(sample.shared->size(), 2u);
    EXPECT_EQ((*sample.shared)[1]->a, 2);

    // A null list is written as an empty one, so the text equals that of a default record. Reading
    // then puts a list in place even though the value has the wrong type.
    sample.shared = nullptr;
    EXPECT_EQ(json::Write(sample), DEFAULT_SAMPLE);
    ASSERT_TRUE(json::FromTree(Root(R"({"shared":"not a list"})")->Root(), sample));
    ASSERT_NE(sample.shared, nullptr);
    EXPECT_TRUE(sample.shared->empty());
}

TEST(JsonWrite, FloatsInShortestRoundTripForm) {
    struct Case {
        float value;
        const char* text;
    };
    // Each text has just enough digits to read back as the same float: denorm_min is about
    // 1.4e-45, yet "1e-45" already picks it out. NaN and the infinities have no JSON spelling and
    // are written as 0.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {3.0f, "3"},
        {100.0f, "100"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {-2.75f, "-2.75"},
        {1e-7f, "1e-07"},
        {123456.79f, "123456.79"},
        {16777216.0f, "16777216"},
        {1e10f, "1e+10"},
        {3.4028235e38f, "3.4028235e+38"},
        {-3.4028235e38f, "-3.4028235e+38"},
        {std::numeric_limits<float>::min(), "1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
        {-std::numeric_limits<float>::infinity(), "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json::Write(c.value), c.text);
        Sample sample;
        // Read accepts only an object, so the bare number goes through a record's field for the
        // way back.
        sample.ratio = c.value;
        Sample back;
        ASSERT_TRUE(json::Read(json::Write(sample), back)) << c.text;
        // Values that are not finite come back as 0 and cannot match. For -0 this comparison would
        // also accept 0; the text check above is what tells them apart.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(back.ratio, c.value) << c.text;
        }
    }
}

TEST(JsonWrite, InvalidUtf8InAStringStillGivesValidJson) {
    Sample sample;
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
    // one.
    sample.label =
        "a\xff"
        "b";
    std::string text = json::Write(sample);
    ASSERT_TRUE(json::Parse(text));
    ASSERT_TRUE(json::Read(text, sample));
    // The one bad byte comes back as U+FFFD, three bytes in UTF-8, with the letters around it
    // unharmed.
    EXPECT_EQ(sample.label,
              "a\xef\xbf\xbd"
              "b");
}

}  // namespace
