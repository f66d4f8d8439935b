#pragma once
// Pictures as assets: a PNG or JPEG file of the package or of a bundle, loaded as type "Sprite"
// (a sprite over the whole picture) or "Texture". The asset owns what it made: unloading it
// destroys the sprite and its texture, so every widget that showed them shows none.
#include <memory>
#include <string>
#include <string_view>

#include "host/assets/Asset.h"
#include "host/core/Ref.h"
#include "host/media/Sprite.h"
#include "host/media/Texture.h"

namespace host {

class PictureAsset : public Asset {
public:
    // The picture of `bytes` as an asset of `type` ("Sprite" or "Texture"), or nothing with a
    // reason in `error` when the bytes do not decode.
    static std::shared_ptr<PictureAsset> Make(std::string type, std::string name, std::string_view bytes,
                                              std::string* error = nullptr);
    ~PictureAsset() override;

    Texture* GetTexture() const { return texture.Get(); }
    // Nothing for a "Texture" asset.
    Sprite* GetSprite() const { return sprite.Get(); }
    Identity* Held() const override;

protected:
    void OnUnload() override;

private:
    PictureAsset(std::string type, std::string name) : Asset(std::move(type), std::move(name)) {}
    void Free();

    Ref<Texture> texture;
    Ref<Sprite> sprite;
};

}  // namespace host
