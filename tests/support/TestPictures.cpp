/*
 * Encodes pictures in memory with libpng and libjpeg, so tests need no picture files. PNG output
 * goes through libpng's simplified interface, while both JPEG writers share EncodeJpeg, which
 * sends one prepared row again and again. WriteManyScanJpeg then works on the encoded bytes
 * themselves. A PNG that fails to encode is reported as a failed expectation, and the function
 * still returns.
 */
#include "tests/support/TestPictures.h"

#include <gtest/gtest.h>
#include <png.h>

// jpeglib.h needs size_t and FILE declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <cstddef>
#include <cstdlib>

namespace testsupport {

std::vector<uint8_t> WritePng(int width, int height, const std::vector<uint8_t>& rgba) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size it needs; the second call writes into a
    // buffer of that size.
    EXPECT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, rgba.data(), 0, nullptr));
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&png, out.data(), &size, 0, rgba.data(), 0, nullptr));
    // The second call sets size to the bytes really written, so the rest is cut off.
    out.resize(size);
    return out;
}

namespace {

std::vector<uint8_t> EncodeJpeg(int width, int height, int components, const std::vector<uint8_t>& colour,
                                bool progressive) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The standard error manager ends the process on a fatal error, which is why no return value
    // is checked below.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates this buffer and may replace it while it grows, so buffer and size are
    // read only after jpeg_finish_compress, and the caller frees the memory.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    // The defaults depend on in_color_space, so it has to be set before this call.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row;
    // colour must hold `components` bytes, which makes the row width * components bytes long.
    for (int x = 0; x < width; ++x) row.insert(row.end(), colour.begin(), colour.end());
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

}  // namespace

std::vector<uint8_t> WriteJpeg(int width, int height, int components, std::vector<uint8_t> colour) {
    return EncodeJpeg(width, height, components, colour, false);
}

std::vector<uint8_t> WriteManyScanJpeg(int width, int height, int scans) {
    std::vector<uint8_t> file = EncodeJpeg(width, height, 1, {128}, true);
    // The encoder refuses such a script, so the last scan's bytes (its SOS segment and entropy
    // data, up to the end marker) are copied in again.
    size_t lastScan = 0;
    int written = 0;
    // Starts behind the two bytes of the start marker.
    for (size_t at = 2; at + 1 < file.size();) {
        if (file[at] != 0xFF) {
            ++at;
            continue;
        }
        const uint8_t marker = file[at + 1];
        if (marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7)) {
            ++at;  // stuffed byte, fill or restart inside entropy data
            continue;
        }
        if (marker == 0xD9) break;
        if (marker == 0xDA) {
            lastScan = at;
            ++written;
        }
        // The stored length counts its own two bytes but not the marker's: a length of 8 moves on
        // by 10. After an SOS segment this lands in entropy data, which the branches above cross
        // byte by byte.
        at += 2 + (size_t{file[at + 2]} << 8 | file[at + 3]);
    }
    EXPECT_GT(lastScan, 0u);
    const std::vector<uint8_t> scan(file.begin() + static_cast<std::ptrdiff_t>(lastScan), file.end() - 2);
    file.resize(file.size() - 2);
    // If the encoder wrote 6 scans and 10 are wanted, four copies are added. When scans is not
    // above written, the file keeps the scans it has.
    for (int n = written; n < scans; ++n) file.insert(file.end(), scan.begin(), scan.end());
    file.insert(file.end(), {0xFF, 0xD9});
    return file;
}

std::string PngFile(int width, int height, uint8_t red, uint8_t green, uint8_t blue) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {red, green, blue, 255});
    const auto bytes = WritePng(width, height, rgba);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace testsupport
