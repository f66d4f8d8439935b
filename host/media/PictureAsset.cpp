/*
 * Decodes a picture into a texture, adds a sprite over it when the asset's type asks for one, and
 * ties the life of both to the asset. Loading by name goes through the registration at the end,
 * which sends both types to Make.
 */
#include "host/media/PictureAsset.h"

#include <cstdint>
#include <span>

namespace host {

std::shared_ptr<PictureAsset> PictureAsset::Make(std::string type, std::string name, std::string_view bytes,
                                                 std::string* error) {
    // A 1 x 1 placeholder; LoadImage replaces its size and pixels.
    Texture* texture = Texture::Create(1, 1);
    std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!texture || !texture->LoadImage(data, true, error)) {
        Destroy(texture);
        return nullptr;
    }
    // Copied, because `name` is moved into the asset on the next line.
    texture->name = name;
    std::shared_ptr<PictureAsset> asset(new PictureAsset(std::move(type), std::move(name)));
    asset->texture = texture;
    // Asks the asset, since `type` has been moved from by now.
    if (asset->Type() == Sprite::ASSET_TYPE) {
        Sprite* sprite = Sprite::Create(texture);
        sprite->name = asset->Name();
        asset->sprite = sprite;
    }
    return asset;
}

PictureAsset::~PictureAsset() {
    Free();
}

Identity* PictureAsset::Held() const {
    if (Type() == Sprite::ASSET_TYPE) return GetSprite();
    return GetTexture();
}

void PictureAsset::OnUnload() {
    Free();
}

// Runs on unload and again in the destructor; the second time the Refs read as empty, so nothing
// is destroyed twice.
void PictureAsset::Free() {
    Destroy(sprite.Get());
    Destroy(texture.Get());
}

namespace {
[[maybe_unused]] const bool REGISTERED = [] {
    // The lambda captures `type` by value because the loop variable is gone when a load happens.
    for (std::string_view type : {Sprite::ASSET_TYPE, Texture::ASSET_TYPE})
        AssetTypes::Register(std::string(type), [type](std::string name, std::string data) {
            return std::shared_ptr<Asset>(PictureAsset::Make(std::string(type), std::move(name), data));
        });
    return true;
}();
}  // namespace

}  // namespace host
