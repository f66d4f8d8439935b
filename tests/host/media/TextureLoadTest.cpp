// Pictures decoded on the host's worker and handed over at the pumps of a frame step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/media/TextureLoad.h"
#include "tests/support/HostFixture.h"
#include "tests/support/TestPictures.h"

namespace {

using testsupport::WriteJpeg;
using testsupport::WritePng;

class TextureLoadTest : public testsupport::HostTest {
protected:
    // Every load made here notes its end in `ended` together with the frame in which the callback
    // ran, so one comparison checks both order and timing. The callback captures the fixture and
    // the name but not the load, so whether a load lives on is decided by the pointer the test
    // holds.
    std::shared_ptr<host::TextureLoad> Start(const std::string& name, std::vector<uint8_t> bytes,
                                             bool readable = true) {
        auto load = host::TextureLoad::Start(std::move(bytes), readable);
        load->OnDone([this, name](host::AsyncOperation&) {
            ended.push_back(name + " in frame " + std::to_string(host->FrameCount()));
        });
        return load;
    }
    std::vector<std::string> ended;
};

TEST_F(TextureLoadTest, TexturesArriveAtTheNextFrameStepInTheOrderTheirLoadsStarted) {
    StepFrames(1);
    const size_t texturesBefore = host::Texture::LiveCount();
    // 150 scans are over the 100 that the error text below names, so this load has to fail while
    // its neighbours in the queue succeed.
    auto hostile = Start("hostile", testsupport::WriteManyScanJpeg(16, 16, 150));
    auto png = Start("png", WritePng(3, 2, std::vector<uint8_t>(3 * 2 * 4, 50)));
    auto abandoned = Start("abandoned", WritePng(4, 4, std::vector<uint8_t>(4 * 4 * 4, 60)));
    auto jpeg = Start("jpeg", WriteJpeg(5, 4, 3, {10, 20, 30}), false);
    // Resetting the test's pointer while the load is pending drops it: three of the four stay
    // pending, and "abandoned" must not turn up in `ended`.
    abandoned.reset();
    EXPECT_EQ(host::TextureLoad::PendingCount(), 3u);

    // Decoded, but nothing is handed over between frames.
    host::TextureLoad::WaitForWorker();
    EXPECT_FALSE(hostile->IsDone() || png->IsDone() || jpeg->IsDone());
    EXPECT_EQ(host::Texture::LiveCount(), texturesBefore);

    // The step at the top was frame 1, so this one is frame 2 for every entry.
    StepFrames(1);
    EXPECT_EQ(ended, (std::vector<std::string>{"hostile in frame 2", "png in frame 2", "jpeg in frame 2"}));
    EXPECT_EQ(host::TextureLoad::PendingCount(), 0u);
    EXPECT_TRUE(hostile->Failed());
    EXPECT_EQ(hostile->Error(), "JPEG: more than 100 scans");
    EXPECT_EQ(hostile->TakeTexture(), nullptr);
    EXPECT_EQ(host::Texture::LiveCount(), texturesBefore + 2) << "none for the abandoned load";

    ASSERT_FALSE(png->Failed()) << png->Error();
    host::Texture* pngTexture = png->TakeTexture();
    ASSERT_NE(pngTexture, nullptr);
    EXPECT_EQ(png->TakeTexture(), nullptr) << "taken once";
    EXPECT_EQ(pngTexture->Width(), 3);
    EXPECT_EQ(pngTexture->Height(), 2);
    EXPECT_EQ(pngTexture->Pixels().size(), 3u * 2u * 4u);

    // A texture nobody took goes with its load; a taken one stays.
    EXPECT_FALSE(jpeg->Failed()) << jpeg->Error();
    jpeg.reset();
    png.reset();
    EXPECT_EQ(host::Texture::LiveCount(), texturesBefore + 1);
    // Taking the texture moved it out of its load's care, so it outlived `png.reset()` and the
    // test has to destroy it.
    host::Destroy(pngTexture);
}

}  // namespace
