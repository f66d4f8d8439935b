#pragma once
// Decoding of PNG and JPEG files into 8-bit RGBA pixels. Pictures come from the network, so the
// decoders refuse oversized, malformed or needlessly costly files with an error text instead of
// trusting them. Decoding may run on any thread; nothing here is shared between calls.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel, no padding
};

enum class ImageFormat { Unknown, Png, Jpeg };

namespace image {
// Largest accepted width and largest accepted height, each on its own.
constexpr int MAX_SIDE = 8192;
// Scans a JPEG may have. Encoders write about ten; a file that repeats its scans costs a full
// pass over every block each time and shows nothing more.
constexpr int MAX_JPEG_SCANS = 100;
// Bytes deflate can turn one compressed byte into, at best (258-byte matches at two bits each): a
// PNG whose pixels could not come from what is left of the file is refused before they are
// allocated.
constexpr std::size_t MAX_INFLATE_RATIO = 1032;

// By the signature bytes only; the rest of the file is not looked at.
ImageFormat DetectFormat(std::span<const uint8_t> bytes);

// The pixels, or nothing with a reason in `error` (when given). The size limits are checked from
// the file's header, before the pixels are allocated. A decode whose `stop` turns true ends soon
// after, failing with "stopped".
std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                   const std::atomic<bool>* stop = nullptr);
}  // namespace image

}  // namespace host
