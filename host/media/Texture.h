#pragma once
// Textures: pictures as host assets. A texture lives until it is destroyed; Refs to it read as
// empty from then on, so every widget that showed it shows nothing.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Ref.h"
#include "host/media/Image.h"

namespace host {

class Texture : public Identity {
public:
    // A texture of that size in transparent black, owned by the host's asset store; nothing for a
    // side that is not in 1..image::MAX_SIDE.
    static Texture* Create(int width, int height);
    // Textures alive now (tests prove that destroying frees them).
    static std::size_t LiveCount();
    // What scenes name textures as (host/media/PictureAsset.h).
    static constexpr std::string_view ASSET_TYPE = "Texture";

    std::string name;

    int Width() const { return width; }
    int Height() const { return height; }

    // Replaces size and pixels by the PNG or JPEG in `bytes`. Unreadable textures keep no copy of
    // the pixels that the program could read back. False (with a reason) and the texture
    // unchanged when the bytes do not decode.
    bool LoadImage(std::span<const std::uint8_t> bytes, bool readable = true, std::string* error = nullptr);
    // Takes the size and pixels of a picture decoded already (the pixels only when `readable`).
    void SetImage(DecodedImage image, bool readable = true);

    bool IsReadable() const { return readable; }
    // RGBA rows top to bottom; empty for an unreadable texture.
    std::span<const std::uint8_t> Pixels() const { return pixels; }

    ~Texture() override = default;

protected:
    // Pixels in transparent black when `keepPixels`, else none and not readable (render targets).
    Texture(int width, int height, bool keepPixels = true);

private:
    int width;
    int height;
    bool readable = true;
    std::vector<std::uint8_t> pixels;
};

// Destroys the texture at once; its memory goes with it.
void Destroy(Texture* texture);

}  // namespace host
