/*
 * Checks base64 encoding and decoding, and the data URL parser that accepts base64 or
 * percent-encoded data, against tables of worked texts. Both decoders return an optional, so a
 * refused input is told apart from one that decodes to no bytes. The tables therefore hold an
 * empty optional where a text must be refused, and each row is traced by its input so that a
 * failure names it.
 */
#include <gtest/gtest.h>

#include "host/formats/Base64.h"
#include "host/formats/DataUrl.h"
#include "tests/support/CorpusFiles.h"

namespace base64 = host::base64;
using host::DataUrl;

namespace {
// Copies by iterator, so zero bytes inside the text are kept, and a char such as "\xFF" becomes
// 255 even where char is signed.
std::vector<uint8_t> BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}
}  // namespace

TEST(Base64, KnownVectorsBothWays) {
    // A last group of one, two or three bytes ends in two, one or no padding characters. The final
    // row needs its explicit length of 5, since a plain literal would stop at the zero byte.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFF\xFE\x00?>", 5), "//4APz4="},
    };
    for (const auto& [plain, encoded] : cases) {
        SCOPED_TRACE(encoded);
        EXPECT_EQ(base64::Encode(corpus::Bytes(plain)), encoded);
        EXPECT_EQ(base64::Decode(encoded), BytesOf(plain));
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::vector<uint8_t> bytes;
    // 7 shares no factor with 256, so any 256 steps in a row give every byte value once after the
    // cast wraps. Three such runs put each value at all three places of a 3-byte group, and the
    // one extra byte makes the text end in padding.
    for (int i = 0; i < 256 * 3 + 1; ++i) bytes.push_back(static_cast<uint8_t>(i * 7));
    EXPECT_EQ(base64::Decode(base64::Encode(bytes)), bytes);
}

TEST(Base64, DecodeAcceptsWrappedTextAndRejectsMalformed) {
    // In "Zh==" the two characters carry 12 bits, of which 8 make the byte "f"; the last four,
    // 0001 here instead of 0000, are dropped. White space is skipped wherever it stands, but a
    // zero byte is not white space.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"Zm9v\r\nYmFy", "foobar"},
        {" Zm9v YmE= \n", "fooba"},
        {"Zh==", "f"},            // spare bits set: still one byte
        {"Zg", std::nullopt},     // padding missing
        {"Zg=", std::nullopt},    // padding short
        {"Zm9vY", std::nullopt},  // one character left over
        {"Z===", std::nullopt},   // three padding characters
        {"====", std::nullopt},
        {"Zg===", std::nullopt},
        {"Zg==Zg==", std::nullopt},  // data after padding
        {"Zg=a", std::nullopt},
        {"Zm9v!", std::nullopt},  // outside the alphabet
        {"Zm9-", std::nullopt},   // URL-safe alphabet is another encoding
        {std::string("Zm\0v", 4), std::nullopt},
    };
    for (const auto& [text, plain] : cases) {
        SCOPED_TRACE(text);
        const auto decoded = base64::Decode(text);
        // An empty optional never equals a vector, so a text refused by mistake fails here as
        // well.
        if (plain)
            EXPECT_EQ(decoded, BytesOf(*plain));
        else
            EXPECT_FALSE(decoded);
    }
}

TEST(DataUrl, ParsesMediaTypeAndDataOrRejects) {
    struct Case {
        std::string url;
        std::optional<std::string> mediaType;  // nothing: rejected
        bool base64 = false;
        std::string bytes;
    };
    // Without a type the default text/plain is filled in: with charset=US-ASCII if the header has
    // no parameters, else with those given. Percent escapes take either case of hex digit:
    // "%C3%A9" gives the two bytes of "é" and "%2b" a plus sign.
    const std::vector<Case> cases = {
        {"data:image/png;base64,iVBORw0KGgo=", "image/png", true, "\x89PNG\r\n\x1A\n"},
        {"data:image/jpeg;base64,/9j/", "image/jpeg", true, "\xFF\xD8\xFF"},
        {"DATA:image/png;BASE64,Zm9v", "image/png", true, "foo"},
        {"data:text/plain;charset=utf-8,caf%C3%A9%20au%2blait", "text/plain;charset=utf-8", false,
         "café au+lait"},
        {"data:,A%20brief%20note", "text/plain;charset=US-ASCII", false, "A brief note"},
        {"data:;charset=utf-8,x", "text/plain;charset=utf-8", false, "x"},
        {"data:;base64,Zm9v", "text/plain;charset=US-ASCII", true, "foo"},
        {"data:image/gif,", "image/gif", false, ""},
        {"data:text/plain,a,b", "text/plain", false, "a,b"},         // the first comma ends the header
        {"image/png;base64,Zm9v", std::nullopt, false, ""},          // no scheme
        {"data:image/png;base64Zm9v", std::nullopt, false, ""},      // no comma
        {"data:image/png;base64,Zm9", std::nullopt, false, ""},      // bad base64
        {"data:image/png;base64,Zm9v%3D", std::nullopt, false, ""},  // base64 is not percent-decoded
        {"data:text/plain,50%", std::nullopt, false, ""},            // "%" without two hex digits
        {"data:text/plain,%4g", std::nullopt, false, ""},
        {"data:image,x", std::nullopt, false, ""},  // no subtype
        {"data:image/,x", std::nullopt, false, ""},
        {"data:/png,x", std::nullopt, false, ""},
        {"data:image/p ng,x", std::nullopt, false, ""},
        {"data:text/plain;charset,x", std::nullopt, false, ""},  // parameter without a value
        {"data:text/plain;=utf-8,x", std::nullopt, false, ""},
        {"data:text/plain;charset=,x", std::nullopt, false, ""},
        {"data:", std::nullopt, false, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.url);
        const auto parsed = DataUrl::Parse(test.url);
        // Stops the test when the outcomes differ, so neither optional is dereferenced empty
        // below.
        ASSERT_EQ(parsed.has_value(), test.mediaType.has_value());
        if (!parsed) continue;
        EXPECT_EQ(parsed->mediaType, *test.mediaType);
        EXPECT_EQ(parsed->base64, test.base64);
        EXPECT_EQ(parsed->bytes, BytesOf(test.bytes));
    }
}
