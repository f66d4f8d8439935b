#pragma once
// Decoding of PNG and JPEG files into 8-bit RGBA pixels. Pictures come from the network, so the
// decoders refuse oversized or malformed files with an error text instead of trusting them.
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

// By the signature bytes only; the rest of the file is not looked at.
ImageFormat DetectFormat(std::span<const uint8_t> bytes);

// The pixels, or nothing with a reason in `error` (when given). The size limit is checked from
// the file's header, before the pixels are allocated.
std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
}  // namespace image

}  // namespace host
