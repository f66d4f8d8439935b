/*
 * Checks image::Decode, which turns PNG or JPEG bytes into RGBA pixels, or gives no picture and a
 * reason. Small helpers build inputs byte by byte: PNG chunks with correct checksums, headers that
 * claim a size their data does not back, a JPEG with its frame size rewritten. Corpus files cover
 * the breadth of both formats, while built ones cover pixel values, the size limit, costly files
 * and stopping. Failures must come with a reason, in places compared word for word, so a change of
 * the decoder's wording shows here.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "host/media/Image.h"

// jpeglib.h needs size_t and FILE declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <cstdlib>
#include <map>

#include "tests/support/CorpusFiles.h"
#include "tests/support/TestPictures.h"

using host::DecodedImage;
using host::ImageFormat;
namespace image = host::image;
using testsupport::WriteJpeg;
using testsupport::WritePng;

namespace {

// The checksum PNG stores after each chunk, worked out bit by bit: it starts from all ones, folds
// in the reflected polynomial whenever the lowest bit is 1, and is inverted at the end. Built
// files need it right, or a decoder could refuse them for the checksum and never reach the check
// under test.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

// Writes a chunk in PNG's order: length, four-letter type, data, checksum. The length counts the
// data alone, but the checksum covers type and data together. Empty data, as for IEND, still gives
// a chunk of 12 bytes. The type must have at least four characters, since exactly four are copied.
void AppendChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    // Most significant byte first, as PNG requires: 10000 is 0x2710 and is written as 00 00 27 10.
    auto put32 = [&](uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(value >> shift));
    };
    put32(static_cast<uint32_t>(data.size()));
    // Taken after the length, which the checksum leaves out. It is an index and not a pointer
    // because the inserts below may move the buffer.
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    put32(Crc32(png.data() + start, png.size() - start));
}

// A well-formed PNG header that claims a size; the image data that follows is not valid.
std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    for (uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<uint8_t>(value >> shift));
    // With the eight bytes of width and height these five make the 13 that an IHDR chunk must
    // have.
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, not interlaced
    AppendChunk(png, "IHDR", header);
    // A zlib header and one byte more: image data is present, but far too little to yield pixels.
    AppendChunk(png, "IDAT", {0x78, 0x9C, 0x00});
    AppendChunk(png, "IEND", {});
    return png;
}

// PngSuite names say the size: "sNN" files are NN x NN, three are odd sizes, the rest 32 x 32.
std::pair<int, int> PngSuiteSize(const std::string& name) {
    if (name[0] == 's' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        // A name that starts with s05 gives 5 x 5; stoi reads base 10, so the leading zero does
        // not matter.
        const int side = std::stoi(name.substr(1, 2));
        return {side, side};
    }
    static const std::map<std::string, std::pair<int, int>> ODD = {
        {"cdfn2c08", {8, 32}}, {"cdhn2c08", {32, 8}}, {"cdsn2c08", {8, 8}}};
    // The first eight characters are the name without ".png", which is how the map's keys are
    // written.
    auto odd = ODD.find(name.substr(0, 8));
    return odd != ODD.end() ? odd->second : std::pair{32, 32};
}

bool HasTransparentPixel(const DecodedImage& decoded) {
    // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4. Only full
    // transparency counts; an alpha of 1 or more does not.
    for (size_t i = 3; i < decoded.rgba.size(); i += 4)
        if (decoded.rgba[i] == 0) return true;
    return false;
}

}  // namespace

TEST(PngSuite, ValidFilesDecodeToTheirSizeAndCorruptOnesFail) {
    const auto files = corpus::Files("png/png", ".png");
    ASSERT_EQ(files.size(), 175u);
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        std::string error;
        const auto decoded = image::Decode(corpus::ReadBytes(path), &error);
        // PngSuite marks its corrupt files with a leading x. They must fail with a reason, and the
        // size checks below do not apply to them.
        if (name[0] == 'x') {
            EXPECT_FALSE(decoded);
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(decoded) << error;
        const auto [width, height] = PngSuiteSize(name);
        EXPECT_EQ(decoded->width, width);
        EXPECT_EQ(decoded->height, height);
        EXPECT_EQ(decoded->rgba.size(), static_cast<size_t>(width * height * 4));
    }
}

TEST(PngSuite, InterlacedFilesDecodeLikeTheirPlainTwins) {
    int pairs = 0;
    for (const auto& path : corpus::Files("png/png", ".png")) {
        std::string twin = path.filename().string();
        // The fourth letter of a PngSuite name is i for an interlaced file and n for a plain one,
        // so basi0g01 is compared with basn0g01.
        if (twin[3] != 'i') continue;
        twin[3] = 'n';
        // An interlaced file without a plain twin is passed over and not counted as a pair.
        if (!std::filesystem::exists(path.parent_path() / twin)) continue;
        SCOPED_TRACE(path.filename().string());
        const auto interlaced = image::Decode(corpus::ReadBytes(path));
        const auto plain = image::Decode(corpus::ReadBytes(path.parent_path() / twin));
        ASSERT_TRUE(interlaced && plain);
        EXPECT_EQ(interlaced->rgba, plain->rgba);
        ++pairs;
    }
    // Keeps the test from passing when the loop compared little or nothing, for instance because
    // the corpus folder was empty.
    EXPECT_GT(pairs, 30);
}

TEST(PngSuite, TransparencyBecomesAlpha) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"basn6a08.png", true},   // alpha channel
        {"basn4a08.png", true},   // grey with alpha
        {"tbrn2c08.png", true},   // RGB with a transparent colour
        {"tp1n3p08.png", true},   // palette with transparent entries
        {"tm3n3p02.png", true},   // palette, several transparency levels
        {"tp0n3p08.png", false},  // palette without transparency
        {"basn2c08.png", false},  // plain RGB
    };
    for (const auto& [name, transparent] : cases) {
        SCOPED_TRACE(name);
        const auto decoded = image::Decode(corpus::ReadBytes(corpus::Dir("png/png") / name));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(HasTransparentPixel(*decoded), transparent);
    }
}

TEST(PngDecode, KeepsPixelsAndAlphaExactly) {
    // Six pixels in two rows. The third is blue with alpha 0: a decoder that multiplied colour by
    // alpha, or cleared invisible pixels, would lose its 255. The second and fourth, with alpha
    // 128 and 40, would show the same for partial transparency.
    const std::vector<uint8_t> rgba = {255, 0,  0,  255, 0,   255, 0,   128, 0, 0, 255, 0,
                                       10,  20, 30, 40,  250, 240, 230, 255, 0, 0, 0,   255};
    const auto decoded = image::Decode(WritePng(3, 2, rgba));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->rgba, rgba);
}

TEST(JpegDecode, ColourAndGreyBecomeOpaqueRgba) {
    struct Case {
        const char* what;
        int components;
        std::vector<uint8_t> colour;
        std::vector<uint8_t> expected;
    };
    const std::vector<Case> cases = {
        {"colour", 3, {200, 100, 50}, {200, 100, 50, 255}},
        {"grey", 1, {90}, {90, 90, 90, 255}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // 17 x 9 is one pixel more than whole 8 x 8 blocks on each side, so the padding that JPEG
        // adds at the right and bottom must be cut off.
        const auto bytes = WriteJpeg(17, 9, test.components, test.colour);
        EXPECT_EQ(image::DetectFormat(bytes), ImageFormat::Jpeg);
        std::string error;
        const auto decoded = image::Decode(bytes, &error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(decoded->width, 17);
        EXPECT_EQ(decoded->height, 9);
        ASSERT_EQ(decoded->rgba.size(), 17u * 9u * 4u);
        // JPEG is lossy, so each byte may differ by 3; i % 4 picks the expected channel. ASSERT
        // stops at the first bad byte, where EXPECT could report up to 612 of them.
        for (size_t i = 0; i < decoded->rgba.size(); ++i)
            ASSERT_NEAR(decoded->rgba[i], test.expected[i % 4], 3) << "byte " << i;
    }
}

// The fuzzed files must never crash; libjpeg-turbo repairs some (a warning, still a picture).
TEST(JpegCorpus, EachFileDecodesOrFailsAsRecorded) {
    // The expected outcome of each file, true for a picture. The sizes are compared first and then
    // each name is looked up, so the map and the folder must match exactly: a file added to the
    // corpus needs an entry here.
    const std::map<std::string, bool> decodes = {
        {"dc-predictor-overflow.jpg", true},
        {"derive-huffman-codes-overflow.jpg", false},
        {"empty.jpg", false},
        {"extraneous-bytes-after-sos.jpg", true},
        {"invalid-dimensions.jpg", false},
        {"invalid-prediction-shift.jpg", false},
        {"max_size.jpg", false},
        {"missing-frame-image-1410.jpg", false},
        {"missing-sof.jpg", false},
        {"missing-sos.jpg", false},
        {"multiple-0xff-before-eoi.jpg", true},
        {"null_height.jpg", false},
        {"subtract-with-overflow.jpg", true},
    };
    const auto files = corpus::Files("jpeg", ".jpg");
    ASSERT_EQ(files.size(), decodes.size());
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        ASSERT_TRUE(decodes.count(name));
        std::string error;
        const auto decoded = image::Decode(corpus::ReadBytes(path), &error);
        EXPECT_EQ(decoded.has_value(), decodes.at(name)) << error;
        if (decoded) {
            EXPECT_EQ(decoded->rgba.size(), static_cast<size_t>(decoded->width * decoded->height * 4));
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(ImageLimit, EitherSideAbove8192IsRejectedFromTheHeader) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool accepted;
    };
    // The claiming PNGs hold no valid pixels, so "image too large" as their reason shows that the
    // size is judged before the pixels are read. A side of 8192 passes and 8193 fails, so the
    // limit itself is allowed.
    const std::vector<Case> cases = {
        {"png claiming 10000 x 10", PngClaiming(10000, 10), false},
        {"png claiming 10 x 10000", PngClaiming(10, 10000), false},
        {"png claiming 100000 x 100000", PngClaiming(100000, 100000), false},
        {"png 8192 x 1", WritePng(8192, 1, std::vector<uint8_t>(8192 * 4, 7)), true},
        {"jpeg 8193 x 1", WriteJpeg(8193, 1, 1, {0}), false},
        {"jpeg 1 x 8193", WriteJpeg(1, 8193, 1, {0}), false},
        {"jpeg 8192 x 1", WriteJpeg(8192, 1, 1, {0}), true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        std::string error;
        const auto decoded = image::Decode(test.bytes, &error);
        EXPECT_EQ(decoded.has_value(), test.accepted) << error;
        if (!test.accepted) {
            EXPECT_NE(error.find("image too large"), std::string::npos) << error;
        }
    }
}

TEST(ImageDecode, OtherFormatsAndEmptyInputFail) {
    // Two cases are just the start of a real signature: four of PNG's eight bytes, and JPEG's
    // start marker with nothing after it. Both count as an unknown format, not as a damaged
    // picture.
    const std::vector<std::string> cases = {"", "GIF89a\x01\x00\x01\x00", "\x89PNG", "\xFF\xD8", "hello"};
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes);
        std::string error;
        EXPECT_EQ(image::DetectFormat(corpus::Bytes(bytes)), ImageFormat::Unknown);
        EXPECT_FALSE(image::Decode(corpus::Bytes(bytes), &error));
        EXPECT_EQ(error, "not a PNG or JPEG file");
    }
}

TEST(ImageDecode, TruncatedPngFails) {
    const std::vector<uint8_t> rgba(16 * 16 * 4, 99);
    std::vector<uint8_t> png = WritePng(16, 16, rgba);
    // Half of the file still has the whole PNG signature, so the failure comes from data that
    // breaks off and not from an unknown format.
    png.resize(png.size() / 2);
    std::string error;
    EXPECT_FALSE(image::Decode(png, &error));
    EXPECT_FALSE(error.empty());
}

namespace {

// Reads an input kept in the source tree, not in the corpus. MUSEUM_SOURCE_DIR must be defined for
// the build as the path of that tree.
std::vector<uint8_t> Regression(const std::string& name) {
    return corpus::ReadBytes(std::filesystem::path(MUSEUM_SOURCE_DIR) / "tests/fuzz/regressions/image" /
                             name);
}

// A small JPEG whose frame header says it is width x height: the data stops far too early.
std::vector<uint8_t> JpegClaiming(uint16_t width, uint16_t height) {
    std::vector<uint8_t> jpeg = WriteJpeg(16, 16, 1, {90});
    // The search begins after the two bytes of the start marker and ends while eight more bytes
    // follow, so the writes below stay inside the file.
    for (size_t at = 2; at + 8 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xC0) {
            // FF C0 opens a baseline frame header: two bytes of marker, two of length, one of
            // precision, then height at +5 and width at +7, high byte first. A side of 8192 is
            // 0x2000 and is written as 20 00.
            jpeg[at + 5] = static_cast<uint8_t>(height >> 8);
            jpeg[at + 6] = static_cast<uint8_t>(height);
            jpeg[at + 7] = static_cast<uint8_t>(width >> 8);
            jpeg[at + 8] = static_cast<uint8_t>(width);
            return jpeg;
        }
    // ADD_FAILURE marks the test as failed but does not leave the function, so the unchanged file
    // is still returned.
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

}  // namespace

// Files inside the size limit that would cost seconds of decoding or a large allocation for
// pixels they cannot hold are refused, each with a reason that says so.
TEST(ImageLimit, CostlyFilesAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string error;  // empty: decodes
    };
    // The scan limit is met from both sides: 101 are refused and 100 decode. The flat 1024 x 1024
    // picture packs 4 MiB of equal pixels into a small file and must still decode, so the check of
    // size against data has to allow for strong compression.
    const std::vector<Case> cases = {
        {"jpeg repeating its last scan (regression)", Regression("repeated-scans.jpg"),
         "JPEG: more than 100 scans"},
        {"jpeg of 101 scans", testsupport::WriteManyScanJpeg(16, 16, 101), "JPEG: more than 100 scans"},
        {"jpeg of 100 scans", testsupport::WriteManyScanJpeg(16, 16, 100), ""},
        {"69-byte png claiming 8192 x 8192 (regression)", Regression("claims-8192-square.png"),
         "PNG: 8192 x 8192 pixels cannot come from the 28 bytes of data the file has"},
        {"png header claiming 4096 x 4096", PngClaiming(4096, 4096),
         "PNG: 4096 x 4096 pixels cannot come from the 19 bytes of data the file has"},
        {"flat png of 1024 x 1024", WritePng(1024, 1024, std::vector<uint8_t>(1024 * 1024 * 4, 7)), ""},
        {"jpeg header claiming 8192 x 8192", JpegClaiming(8192, 8192),
         "JPEG: 8192 x 8192 pixels cannot come from"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        std::string error;
        const auto decoded = image::Decode(test.bytes, &error);
        if (test.error.empty()) {
            ASSERT_TRUE(decoded) << error;
            EXPECT_EQ(decoded->rgba.size(), static_cast<size_t>(decoded->width * decoded->height * 4));
        } else {
            EXPECT_FALSE(decoded);
            // Only the beginning is compared, because the last case leaves out the byte count,
            // which depends on what WriteJpeg produced.
            EXPECT_TRUE(error.starts_with(test.error)) << error;
        }
    }
}

TEST(ImageDecode, AStopEndsTheDecode) {
    // Set before the decode begins, so the result does not depend on timing.
    const std::atomic<bool> stop{true};
    // One PNG, one plain JPEG and one JPEG of many scans. Its 20 scans are well below the limit of
    // 100, so the stop is the only reason it can fail.
    const std::vector<std::pair<std::vector<uint8_t>, std::string>> cases = {
        {WritePng(64, 64, std::vector<uint8_t>(64 * 64 * 4, 9)), "PNG: stopped"},
        {WriteJpeg(64, 64, 3, {1, 2, 3}), "JPEG: stopped"},
        {testsupport::WriteManyScanJpeg(64, 64, 20), "JPEG: stopped"},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(expected);
        std::string error;
        EXPECT_FALSE(image::Decode(bytes, &error, &stop));
        EXPECT_EQ(error, expected);
    }
}
