#pragma once
// Render textures: textures that a camera renders into and a raw picture widget shows. Nothing is
// drawn in this host, so they hold no pixels; they keep their size, depth buffer and format.
#include <cstddef>

#include "host/media/Texture.h"

namespace host {

enum class RenderTextureFormat {
    ARGB32,  // 8 bits a channel
};

class RenderTexture : public Texture {
public:
    // A render texture owned by the host's asset store (destroyed with host::Destroy, counted by
    // Texture::LiveCount too); nothing for a side that is not in 1..image::MAX_SIDE or a depth
    // buffer that is not 0, 16, 24 or 32 bits.
    static RenderTexture* Create(int width, int height, int depthBits,
                                 RenderTextureFormat format = RenderTextureFormat::ARGB32);
    // Render textures alive now.
    static std::size_t LiveCount();

    int Depth() const { return depth; }
    RenderTextureFormat Format() const { return format; }

    ~RenderTexture() override;

private:
    RenderTexture(int width, int height, int depthBits, RenderTextureFormat format);

    int depth;
    RenderTextureFormat format;
};

}  // namespace host
