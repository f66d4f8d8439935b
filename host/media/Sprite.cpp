/*
 * Creates sprites over living textures and leaves their ownership to the asset store, so callers
 * hold plain pointers and end a sprite with Destroy.
 */
#include "host/media/Sprite.h"

#include <memory>

#include "host/assets/AssetStore.h"

namespace host {

Sprite* Sprite::Create(Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    if (!texture || !texture->IsAlive()) return nullptr;
    std::unique_ptr<Sprite> owned(new Sprite());
    owned->texture = texture;
    owned->rect = rect;
    owned->pivot = pivot;
    owned->pixelsPerUnit = pixelsPerUnit;
    return AssetStore<Sprite>::Keep(std::move(owned));
}

Sprite* Sprite::Create(Texture* texture) {
    // Checked here too, because the texture's size is read before the other overload can test it.
    if (!texture) return nullptr;
    // The rect is fixed now; loading a picture of another size into the texture later does not
    // change it.
    return Create(texture,
                  Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
}

std::size_t Sprite::LiveCount() {
    return AssetStore<Sprite>::Count();
}

void Destroy(Sprite* sprite) {
    AssetStore<Sprite>::Free(sprite);
}

}  // namespace host
