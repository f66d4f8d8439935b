/*
 * Creates textures in the asset store and fills them from encoded files or decoded pictures.
 * LoadImage decodes and then hands over to SetImage, so both set size, readability and pixels in
 * the same way.
 */
#include "host/media/Texture.h"

#include <memory>

#include "host/assets/AssetStore.h"
#include "host/media/Image.h"

namespace host {

Texture::Texture(int w, int h, bool keepPixels) : width(w), height(h), readable(keepPixels) {
    // Four bytes a pixel, widened before multiplying so the product is not computed in int: 2 x 3
    // takes 24 bytes.
    if (keepPixels) pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
}

Texture* Texture::Create(int width, int height) {
    if (width < 1 || height < 1 || width > image::MAX_SIDE || height > image::MAX_SIDE) return nullptr;
    return AssetStore<Texture>::Keep(std::unique_ptr<Texture>(new Texture(width, height)));
}

std::size_t Texture::LiveCount() {
    return AssetStore<Texture>::Count();
}

bool Texture::LoadImage(std::span<const std::uint8_t> bytes, bool keepReadable, std::string* error) {
    // Decoded into a separate image first, so a failure leaves the texture as it was.
    auto decoded = image::Decode(bytes, error);
    if (!decoded) return false;
    SetImage(std::move(*decoded), keepReadable);
    return true;
}

void Texture::SetImage(DecodedImage image, bool keepReadable) {
    width = image.width;
    height = image.height;
    readable = keepReadable;
    // An unreadable texture still takes the new size, but drops the old pixels along with the new
    // ones.
    if (readable)
        pixels = std::move(image.rgba);
    else
        pixels = {};
}

void Destroy(Texture* texture) {
    AssetStore<Texture>::Free(texture);
}

}  // namespace host
