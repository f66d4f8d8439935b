#include "host/media/Image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>

// jpeglib.h needs size_t and FILE declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace host::image {
namespace {

constexpr std::array<uint8_t, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 3> JPEG_SIGNATURE = {0xFF, 0xD8, 0xFF};

bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

struct PngSource {
    std::span<const uint8_t> bytes;
    const std::atomic<bool>* stop = nullptr;
    size_t at = 0;
    char message[200] = {};
};

bool Stopped(const std::atomic<bool>* stop) {
    return stop && stop->load(std::memory_order_relaxed);
}

void PngRowDone(png_structp png, png_uint_32, int) {
    if (Stopped(static_cast<PngSource*>(png_get_io_ptr(png))->stop)) png_error(png, "stopped");
}

std::string SizeText(unsigned long width, unsigned long height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

bool WithinLimit(unsigned long width, unsigned long height, std::string* error) {
    if (width <= MAX_SIDE && height <= MAX_SIDE) return true;
    SetError(error, "image too large: " + SizeText(width, height) + " (at most " +
                        SizeText(MAX_SIDE, MAX_SIDE) + ")");
    return false;
}

// Even at deflate's best ratio, the bytes left in the file must be able to hold every pixel the
// header claims (at the file's own bit depth).
bool PngDataCanHold(png_structp png, png_infop info, const PngSource& source, std::string* error) {
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const uint64_t bits =
        uint64_t{width} * height * png_get_channels(png, info) * png_get_bit_depth(png, info);
    const uint64_t left = source.bytes.size() - source.at;
    if ((bits + 7) / 8 <= (left + 1) * MAX_INFLATE_RATIO) return true;
    SetError(error, "PNG: " + SizeText(width, height) + " pixels cannot come from the " +
                        std::to_string(left) + " bytes of data the file has");
    return false;
}

void PngRead(png_structp png, png_bytep out, size_t size) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (source->bytes.size() - source->at < size) png_error(png, "unexpected end of file");
    std::copy_n(source->bytes.data() + source->at, size, out);
    source->at += size;
}

// libpng's own handler prints to stderr; ours keeps the message and goes back to the decoder.
[[noreturn]] void PngError(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->message, sizeof source->message, "%s", message);
    png_longjmp(png, 1);
}

// Warnings (a bad ancillary chunk) still give a picture.
void PngWarning(png_structp, png_const_charp) {}

// The classic reader rather than png_image: libpng 1.6.39's simplified reader gets interlaced
// 16-bit files wrong. Gamma chunks are not applied; samples are taken as they stand.
// Only plain C objects live in this frame: longjmp must not skip a destructor. The pixels and
// row pointers belong to the caller.
bool DecodePngInto(std::span<const uint8_t> bytes, DecodedImage& out, std::vector<png_bytep>& rows,
                   std::string* error, const std::atomic<bool>* stop) {
    PngSource source{bytes, stop};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        SetError(error, "PNG: out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        SetError(error, std::string("PNG: ") + source.message);
        return false;
    }
    png_set_read_fn(png, &source, PngRead);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!WithinLimit(width, height, error) || !PngDataCanHold(png, info, source, error)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_status_fn(png, PngRowDone);
    png_set_expand(png);  // palette and low bit depths to 8 bits, a transparent colour to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);  // only where the file has no alpha
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const size_t stride = static_cast<size_t>(width) * 4;
    if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected row layout");
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgba.resize(stride * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = out.rgba.data() + stride * y;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

struct JpegErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

struct JpegProgress {
    jpeg_progress_mgr base;
    const std::atomic<bool>* stop;
};

// libjpeg calls this between rows of every pass, also while it takes in the scans of a
// progressive file, so neither a stop nor a scan past the limit waits for the whole file.
// Only plain C objects here: the jump back to the decoder skips this frame.
void JpegMonitor(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (Stopped(reinterpret_cast<JpegProgress*>(info->progress)->stop)) {
        std::snprintf(errors->message, sizeof errors->message, "stopped");
        std::longjmp(errors->jump, 1);
    }
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MAX_JPEG_SCANS) {
        std::snprintf(errors->message, sizeof errors->message, "more than %d scans", MAX_JPEG_SCANS);
        std::longjmp(errors->jump, 1);
    }
}

// With Huffman coding every block of the largest component costs at least one bit in its first
// scan: fewer bytes than that are a truncated file whose pixels would be made up.
bool JpegDataCanHold(const jpeg_decompress_struct& info, size_t fileBytes, std::string* error) {
    if (info.arith_code) return true;
    uint64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c)
        blocks = std::max<uint64_t>(
            blocks, uint64_t{info.comp_info[c].width_in_blocks} * info.comp_info[c].height_in_blocks);
    if (blocks <= uint64_t{fileBytes} * 8) return true;
    SetError(error, "JPEG: " + SizeText(info.image_width, info.image_height) +
                        " pixels cannot come from the " + std::to_string(fileBytes) + " bytes of the file");
    return false;
}

// libjpeg's own handler calls exit(); ours goes back to the decoder with the message.
[[noreturn]] void JpegErrorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (extraneous bytes, a missing end marker) still give a picture; nothing goes to stderr.
void JpegSilent(j_common_ptr) {}

// Only plain C objects live in this frame: longjmp must not skip a destructor. The pixels go
// into the caller's image.
bool DecodeJpegInto(std::span<const uint8_t> bytes, DecodedImage& out, std::string* error,
                    const std::atomic<bool>* stop) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    JpegProgress progress{};
    progress.base.progress_monitor = JpegMonitor;
    progress.stop = stop;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JpegErrorExit;
    errors.base.output_message = JpegSilent;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        SetError(error, std::string("JPEG: ") + errors.message);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress.base;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!WithinLimit(info.image_width, info.image_height, error) ||
        !JpegDataCanHold(info, bytes.size(), error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const size_t stride = static_cast<size_t>(info.output_width) * 4;
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgba.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgba.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

ImageFormat DetectFormat(std::span<const uint8_t> bytes) {
    if (StartsWith(bytes, PNG_SIGNATURE)) return ImageFormat::Png;
    if (StartsWith(bytes, JPEG_SIGNATURE)) return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes, std::string* error,
                                   const std::atomic<bool>* stop) {
    switch (DetectFormat(bytes)) {
        case ImageFormat::Png: {
            DecodedImage out;
            std::vector<png_bytep> rows;
            if (!DecodePngInto(bytes, out, rows, error, stop)) return std::nullopt;
            return out;
        }
        case ImageFormat::Jpeg: {
            DecodedImage out;
            if (!DecodeJpegInto(bytes, out, error, stop)) return std::nullopt;
            return out;
        }
        case ImageFormat::Unknown:
            break;
    }
    SetError(error, "not a PNG or JPEG file");
    return std::nullopt;
}

}  // namespace host::image
