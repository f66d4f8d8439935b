#pragma once
// A raw picture widget: shows a whole texture (video frames, render textures).
#include <tuple>

#include "host/media/Texture.h"
#include "host/ui/Graphic.h"

namespace host {

class RawPicture : public Graphic {
public:
    Ref<Texture> texture;

    Texture* ShownTexture() const { return texture.Get(); }

    static constexpr auto Fields() {
        return std::tuple_cat(Graphic::Fields(),
                              std::make_tuple(json::Field("texture", &RawPicture::texture)));
    }
};

}  // namespace host
