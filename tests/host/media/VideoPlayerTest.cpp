// The video player stand-in: known clips prepare in a frame, play on the host's clock and stop at
// their end; unknown addresses never prepare.
#include <gtest/gtest.h>

#include "host/media/VideoPlayer.h"
#include "tests/support/HostFixture.h"

namespace {

using host::VideoPlayer;

class VideoPlayerTest : public testsupport::HostTest {
protected:
    // Clips are registered for the class, not for one player, so the state is cleared before the
    // first clip is added and again in the destructor; otherwise clips would carry over into the
    // next test. The second clip comes from the package file instead.
    VideoPlayerTest() {
        VideoPlayer::ResetClassState();
        VideoPlayer::AddTestClip({.url = "https://v.example/two.mp4",
                                  .duration = 2,
                                  .frameRate = 25,
                                  .width = 640,
                                  .height = 360});
        WritePackageFile("TestClips.json",
                         R"({"clips":[{"url":"https://v.example/pkg.mp4","duration":1,"frameRate":30,)"
                         R"("width":320,"height":240}]})");
    }
    ~VideoPlayerTest() override { VideoPlayer::ResetClassState(); }

    // The object is created inactive so that the address and `playOnAwake` are set before the
    // component wakes with them.
    VideoPlayer* MakePlayer(const std::string& url) {
        auto* object = host->CreateObject("Player", nullptr, false);
        auto* player = object->AddComponent<VideoPlayer>();
        player->playOnAwake = false;
        player->url = url;
        object->SetActive(true);
        return player;
    }
};

TEST_F(VideoPlayerTest, AKnownClipPreparesPlaysOnTheClockAndStopsAtItsEnd) {
    auto* player = MakePlayer("https://v.example/two.mp4");
    player->Play();
    EXPECT_FALSE(player->IsPrepared());
    StepFrames(1, 0.5f);
    ASSERT_TRUE(player->IsPrepared());
    EXPECT_TRUE(player->IsPlaying());
    // 2 s at 25 frames a second make 50 frames.
    EXPECT_EQ(player->FrameCount(), 50);
    EXPECT_EQ(player->FrameRate(), 25);
    ASSERT_TRUE(player->targetTexture);
    EXPECT_EQ(player->targetTexture->Width(), 640);

    // Two steps of 0.5 s give exactly 1.0, so the step that prepared the clip added nothing to its
    // time.
    StepFrames(2, 0.5f);
    EXPECT_DOUBLE_EQ(player->Time(), 1.0);
    player->Pause();
    StepFrames(2, 0.5f);
    EXPECT_DOUBLE_EQ(player->Time(), 1.0) << "paused, the time stands";
    player->Play();
    // From 1.0, five steps would reach 3.5; the time is held at the clip's 2 s and playing ends.
    StepFrames(5, 0.5f);
    EXPECT_DOUBLE_EQ(player->Time(), 2.0);
    EXPECT_FALSE(player->IsPlaying());
    // Stopping at the end leaves no entry: the list holds just the calls the test made.
    EXPECT_EQ(player->Calls(), (std::vector<std::string>{"play", "pause", "play"}));
}

TEST_F(VideoPlayerTest, ThePackageTableIsReadAndUnknownAddressesNeverPrepare) {
    auto* packaged = MakePlayer("https://v.example/pkg.mp4");
    auto* unknown = MakePlayer("https://v.example/missing.mp4");
    packaged->Prepare();
    unknown->Play();
    StepFrames(3);
    EXPECT_TRUE(packaged->IsPrepared());
    EXPECT_FALSE(packaged->IsPlaying());
    EXPECT_EQ(packaged->Width(), 320);
    EXPECT_FALSE(unknown->IsPrepared());
    EXPECT_FALSE(unknown->IsPlaying());

    packaged->SetTime(5);
    EXPECT_DOUBLE_EQ(packaged->Time(), 1.0) << "held within the clip";
    // The new address is a known clip too, yet the preparation of the old one does not count for
    // it.
    packaged->SetUrl("https://v.example/two.mp4");
    EXPECT_FALSE(packaged->IsPrepared());
}

}  // namespace
