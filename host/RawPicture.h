#pragma once
// A raw picture widget: shows a whole texture (video frames, render textures).
#include "host/Graphic.h"
#include "host/Texture.h"

namespace host {

class RawPicture : public Graphic {
public:
    Ref<Texture> texture;

    Texture* ShownTexture() const { return texture.Get(); }
};

}  // namespace host
