#pragma once
// Sprites: a picture over a part of a texture, as widgets show it. A sprite shows nothing once
// it or its texture has been destroyed.
#include <cstddef>
#include <string>
#include <string_view>

#include "host/core/Math.h"
#include "host/core/Ref.h"
#include "host/media/Texture.h"

namespace host {

class Sprite : public Identity {
public:
    // Owned by the host's asset store; the texture stays the caller's. Nothing without a texture.
    static Sprite* Create(Texture* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100);
    // Over the whole texture, pivot in the centre, 100 pixels per unit.
    static Sprite* Create(Texture* texture);
    static std::size_t LiveCount();
    // What scenes name sprites as (host/media/PictureAsset.h).
    static constexpr std::string_view ASSET_TYPE = "Sprite";

    std::string name;
    Ref<Texture> texture;
    Rect rect;      // in texture pixels
    Vector2 pivot;  // 0..1 of the rect
    float pixelsPerUnit = 100;

    // Alive and over a living texture.
    bool IsShowable() const { return IsAlive() && texture; }

    ~Sprite() override = default;

private:
    Sprite() = default;
};

// Destroys the sprite at once (not its texture).
void Destroy(Sprite* sprite);

}  // namespace host
