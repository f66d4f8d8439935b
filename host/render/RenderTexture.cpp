/*
 * Creates render textures, hands them to the texture store and counts the living ones through
 * constructor and destructor.
 */
#include "host/render/RenderTexture.h"

#include <memory>

#include "host/assets/AssetStore.h"
#include "host/media/Image.h"

namespace host {

namespace {

std::size_t& Alive() {
    static std::size_t alive = 0;
    return alive;
}

}  // namespace

RenderTexture::RenderTexture(int w, int h, int depthBits, RenderTextureFormat colourFormat)
    : Texture(w, h, false), depth(depthBits), format(colourFormat) {
    ++Alive();
}

RenderTexture::~RenderTexture() {
    --Alive();
}

RenderTexture* RenderTexture::Create(int width, int height, int depthBits, RenderTextureFormat format) {
    // Checked before anything is allocated, so a refused request leaves the store and the count
    // untouched.
    if (width < 1 || height < 1 || width > image::MAX_SIDE || height > image::MAX_SIDE) return nullptr;
    if (depthBits != 0 && depthBits != 16 && depthBits != 24 && depthBits != 32) return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    auto* made = new RenderTexture(width, height, depthBits, format);
    // Kept with the other textures, so host::Destroy(Texture*) frees it too.
    AssetStore<Texture>::Keep(std::unique_ptr<Texture>(made));
    // The caller only borrows this pointer; the store owns the texture.
    return made;
}

std::size_t RenderTexture::LiveCount() {
    return Alive();
}

}  // namespace host
