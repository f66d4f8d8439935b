// PNG and JPEG pictures: a decoded picture is within the size limit and its pixels fill it.
#include "host/media/Image.h"

#include "tests/fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::span<const uint8_t> bytes(data, size);
    std::string error;
    auto picture = host::image::Decode(bytes, &error);
    if (!picture) {
        fuzz::Check(!error.empty(), "a refused picture says why");
        return 0;
    }
    fuzz::Check(host::image::DetectFormat(bytes) != host::ImageFormat::Unknown, "only PNG and JPEG decode");
    fuzz::Check(picture->width > 0 && picture->height > 0, "a decoded picture has pixels");
    fuzz::Check(picture->width <= host::image::MAX_SIDE && picture->height <= host::image::MAX_SIDE,
                "a decoded picture is within the size limit");
    fuzz::Check(picture->rgba.size() == size_t(picture->width) * size_t(picture->height) * 4,
                "the pixels fill the picture");
    return 0;
}
