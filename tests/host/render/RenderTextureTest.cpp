// Render textures: made with a size, depth buffer and format, a camera's target and a raw
// picture's texture, counted while alive and gone for everyone once destroyed.
#include <gtest/gtest.h>

#include "host/core/Host.h"
#include "host/render/RenderTexture.h"
#include "host/scene/Camera.h"
#include "host/ui/RawPicture.h"
#include "tests/support/HostFixture.h"

namespace {

using host::RenderTexture;

class RenderTextureTest : public testsupport::HostTest {};

TEST_F(RenderTextureTest, ACameraRendersIntoOneUntilItIsDestroyed) {
    const auto renderTextures = RenderTexture::LiveCount(), textures = host::Texture::LiveCount();
    RenderTexture* target = RenderTexture::Create(100, 50, 24, host::RenderTextureFormat::ARGB32);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Width(), 100);
    EXPECT_EQ(target->Height(), 50);
    EXPECT_EQ(target->Depth(), 24);
    EXPECT_EQ(target->Format(), host::RenderTextureFormat::ARGB32);
    // Nothing is drawn, so there are no pixels to read back.
    EXPECT_FALSE(target->IsReadable());
    EXPECT_TRUE(target->Pixels().empty());
    EXPECT_EQ(RenderTexture::LiveCount(), renderTextures + 1);
    EXPECT_EQ(host::Texture::LiveCount(), textures + 1);

    auto* camera = host->CreateObject("Camera")->AddComponent<host::Camera>();
    auto* picture = host->CreateObject("View")->AddComponent<host::RawPicture>();
    camera->targetTexture = target;
    picture->texture = target;
    EXPECT_EQ(picture->ShownTexture(), target);

    // Destroyed as any texture is: the camera goes back to the screen, the widget shows nothing.
    host::Destroy(target);
    EXPECT_EQ(RenderTexture::LiveCount(), renderTextures);
    EXPECT_EQ(host::Texture::LiveCount(), textures);
    EXPECT_EQ(camera->targetTexture.Get(), nullptr);
    EXPECT_EQ(picture->ShownTexture(), nullptr);
}

TEST_F(RenderTextureTest, SizesAndDepthsOutOfRangeMakeNothing) {
    struct Case {
        int width, height, depth;
        bool made;
    } cases[] = {{1, 1, 0, true},    {8192, 4, 16, true},  {4, 4, 32, true}, {0, 4, 24, false},
                 {4, -1, 24, false}, {8193, 4, 24, false}, {4, 4, 8, false}, {4, 4, -24, false}};
    const auto before = RenderTexture::LiveCount();
    for (const Case& c : cases) {
        RenderTexture* made = RenderTexture::Create(c.width, c.height, c.depth);
        EXPECT_EQ(made != nullptr, c.made) << c.width << " x " << c.height << " depth " << c.depth;
        if (made) host::Destroy(made);
    }
    EXPECT_EQ(RenderTexture::LiveCount(), before);
}

}  // namespace
