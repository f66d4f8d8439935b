// The picture viewer's stepping and its cache release, and the video viewer's volume, mute, time
// slider, its resize to the screen's width and the hall's muted sound effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/DownloadedSpriteCache.h"
#include "host/core/Input.h"
#include "host/core/Screen.h"
#include "host/media/AudioMixer.h"
#include "host/media/VideoPlayer.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/RectTransform.h"
#include "tests/support/Visitor.h"
#include "tests/ui/viewers/ViewerFixture.h"
#include "ui/viewers/UIImageViewer.h"
#include "ui/viewers/UIVideoController.h"
#include "world/halls/Seams.h"
#include "world/hub/LevelAudioController.h"

namespace {

using Names = std::vector<std::string>;

// The elements list gives ids and types, and the albums and videos sections hold the details under
// the same ids. Three pictures are the fewest with which stepping back from the first differs from
// stepping forward.
const std::string CATALOGUE =
    R"({"elements":[{"id":401,"itemTypeId":128},{"id":301,"itemTypeId":4}],)"
    R"("albums":[{"id":401,"name":"Seasons","images":[)"
    R"({"name":"Winter","imageUrl":"https://pics.example/w.png"},)"
    R"({"name":"Spring","imageUrl":"https://pics.example/s.png"},)"
    R"({"name":"Summer","imageUrl":"https://pics.example/u.png"}]}],)"
    R"("videos":[{"id":301,"name":"Penalty loop","videoUrl":"https://v.example/loop.mp4"}]})";

// Shows the album with its sprites placed in the cache beforehand, so that stepping and cache
// release can be checked without a server.
class PictureViewerTest : public viewers::ViewerTest {
protected:
    PictureViewerTest() {
        // Key state is shared by the whole process; a key left down by an earlier test would step
        // the album here.
        host::Input::Reset();
        LoadOffline(CATALOGUE);
        // Kept inactive until Open, because the viewer must receive its album before it is shown.
        viewerObject = host->CreateObject("ImageViewer", nullptr, false);
        viewer = viewerObject->AddComponent<UIImageViewer>();
        viewer->imageNameText = host->CreateObject("Name", viewerObject)->AddComponent<host::TextWidget>();
        auto* pictureObject = host->CreateObject("Picture", viewerObject);
        // The right side of an assignment is evaluated first, so the Picture is added before the
        // UISpriteDownload that refers to it.
        pictureObject->AddComponent<UISpriteDownload>()->image = pictureObject->AddComponent<host::Picture>();
        // The pictures are in the cache already, so nothing is downloaded.
        for (const char* name : {"w", "s", "u"}) {
            // Each sprite is stored under the exact imageUrl of the catalogue, since a different
            // key would miss the cache.
            auto* texture = host::Texture::Create(2, 2);
            DownloadedSpriteCache::AddSprite(std::string("https://pics.example/") + name + ".png",
                                             host::Sprite::Create(texture));
        }
    }
    // The cache is static, so sprites that a test did not release would otherwise carry over into
    // the next one.
    ~PictureViewerTest() override { DownloadedSpriteCache::ClearCache(); }

    // Init comes before activation: the viewer shows its first picture when it becomes active and
    // needs the album by then.
    void Open() {
        viewer->Init(*DataManager::instance->GetAlbumById(401));
        viewerObject->SetActive(true);
    }
    std::string Shown() const { return viewer->imageNameText->text; }

    host::Object* viewerObject;
    UIImageViewer* viewer;
    // Initialised from the base fixture's host, which exists by the time derived members are
    // built.
    testsupport::Visitor visitor{*host};
};

TEST_F(PictureViewerTest, NextAndPreviousWrapAroundAndBothArrowsInOneFrameCancelOut) {
    Open();
    EXPECT_EQ(Shown(), "Winter") << "the first picture when shown";
    // From index 0 back goes to index 2, Summer, and next from there returns to 0.
    viewer->ShowPrev();
    EXPECT_EQ(Shown(), "Summer");
    viewer->ShowNext();
    EXPECT_EQ(Shown(), "Winter");
    visitor.PressKey(host::Key::RightArrow);
    EXPECT_EQ(Shown(), "Spring");

    // Both keys go down before the single frame step, so the viewer sees them together. One step
    // forward and one back from index 1 end at 1 again.
    host::Input::KeyDown(host::Key::RightArrow);
    host::Input::KeyDown(host::Key::LeftArrow);
    StepFrames(1);
    EXPECT_EQ(Shown(), "Spring");
    EXPECT_EQ(viewer->curImgIndex, 1);
}

TEST_F(PictureViewerTest, HidingFreesEachPictureShownOnceAndAPictureWithNoAlbumShowsAlone) {
    Open();
    viewer->ShowNext();
    viewer->ShowPrev();
    // Winter was shown twice but is listed once. A duplicate would have the same sprite released
    // twice on hiding.
    EXPECT_EQ(viewer->loadedImages, (Names{"https://pics.example/w.png", "https://pics.example/s.png"}));
    viewerObject->SetActive(false);
    EXPECT_TRUE(viewer->loadedImages.empty());
    // Three sprites were cached and the two listed ones are freed, which leaves Summer.
    EXPECT_EQ(DownloadedSpriteCache::spriteCache.size(), 1u) << "only the picture never shown stays";
    EXPECT_TRUE(DownloadedSpriteCache::spriteCache.contains("https://pics.example/u.png"));

    // Init also takes a single picture. It reuses the sprite that survived the release, so again
    // nothing is downloaded.
    DBImage single;
    single.id = 7;
    single.name = "Alone";
    single.imageUrl = "https://pics.example/u.png";
    viewer->Init(single);
    viewerObject->SetActive(true);
    // With one picture, next wraps onto the same one.
    viewer->ShowNext();
    EXPECT_EQ(Shown(), "Alone");
    EXPECT_EQ(viewer->currentItemId, 7);
}

// Sets up a video panel with its own mixer beside a hall mixer, so that the tests can tell the
// video's volume from the hall's.
class VideoViewerTest : public viewers::ViewerTest {
protected:
    VideoViewerTest() {
        // The test clips are static state, so the reset must come before the clip is registered.
        host::VideoPlayer::ResetClassState();
        // The length of 4 makes slider positions easy to convert: 0.25 is second 1. The 640 by 360
        // size gives the resize test its aspect.
        host::VideoPlayer::AddTestClip({.url = "https://v.example/loop.mp4",
                                        .duration = 4,
                                        .frameRate = 25,
                                        .width = 640,
                                        .height = 360});
        LoadOffline(CATALOGUE);
        hall = host->CreateObject("HallAudio")->AddComponent<LevelAudioController>();
        hall->audioMixer.Bind(host::AudioMixer::Make("HallMixer", R"({"parameters":{"SFXVolume":0}})"));

        panel = host->CreateObject("VideoPanel", nullptr, false);
        auto* viewerObject = host->CreateObject("VideoViewer", panel);
        viewerObject->AddComponent<host::RawPicture>();
        player = viewerObject->AddComponent<host::VideoPlayer>();
        video = viewerObject->AddComponent<UIVideoController>();
        // Starts at -3 rather than 0, so that the 0 dB found later must have been set by the
        // controller.
        video->mixer.Bind(host::AudioMixer::Make("VideoMixer", R"({"parameters":{"Volume":-3}})"));
        video->timeSlider = host->CreateObject("Time", panel)->AddComponent<host::Slider>();
        video->volumeSlider = host->CreateObject("Volume", panel)->AddComponent<host::Slider>();
        // The sliders are connected as a scene would do it. The panel's own updates and a
        // visitor's drag reach the same handler, which is why a test checks that the former do not
        // seek.
        video->timeSlider->onValueChanged.AddListener([this](float v) { video->ChangeVideoTime(v); });
        video->volumeSlider->onValueChanged.AddListener([this](float v) { video->SetVolumeFromSlider(v); });
        // The video is handed over while the panel is still inactive, so activation finds it.
        video->Init(*DataManager::instance->GetVideoById(301));
        panel->SetActive(true);
    }
    // The host goes first, so its objects are destroyed while the class state they may use is
    // intact and while the fixture captured by the slider listeners still exists.
    ~VideoViewerTest() override {
        host.reset();
        host::VideoPlayer::ResetClassState();
        Seams::ResetClassState();
    }

    float Mixer(const char* parameter) const {
        // An implausible start value: if the parameter is not found and nothing is written, the
        // comparison fails instead of passing on a chance zero.
        float value = 12345;
        video->mixer.Get<host::AudioMixer>()->GetFloat(parameter, value);
        return value;
    }
    float Hall() const {
        float value = 12345;
        hall->audioMixer.Get<host::AudioMixer>()->GetFloat(LevelAudioController::SFX_VOLUME, value);
        return value;
    }

    LevelAudioController* hall;
    host::Object* panel;
    host::VideoPlayer* player;
    UIVideoController* video;
};

TEST_F(VideoViewerTest, TheVolumeSliderIsInDecibelsAndTheMuteSwitchRemembersIt) {
    EXPECT_FLOAT_EQ(Mixer("Volume"), 0) << "set to 0 dB when created";
    // The slider spans -80 to 0 dB linearly, so 0.5 gives -80 + 0.5 * 80 = -40.
    video->volumeSlider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(Mixer("Volume"), -40);
    // Muting also moves the slider to 0, yet that move must not replace the remembered 0.5, or the
    // second press would restore silence.
    video->Mute();
    EXPECT_FLOAT_EQ(Mixer("Volume"), -80);
    EXPECT_FLOAT_EQ(video->volumeSlider->Value(), 0);
    video->Mute();
    EXPECT_FLOAT_EQ(Mixer("Volume"), -40);
    EXPECT_FLOAT_EQ(video->volumeSlider->Value(), 0.5f);

    // Dragged to the bottom the video is silent; the switch then gives back what it last kept.
    video->volumeSlider->SetValue(0);
    EXPECT_FLOAT_EQ(Mixer("Volume"), -80);
    // A slider at the bottom counts as muted, so one press restores 0.5 and with it -40 dB.
    video->Mute();
    EXPECT_FLOAT_EQ(Mixer("Volume"), -40);
}

TEST_F(VideoViewerTest, ThePanelPlaysItsVideoTheTimeSliderFollowsAndTheHallIsSilentMeanwhile) {
    // The hall falls silent on activation, before any frame has run.
    EXPECT_FLOAT_EQ(Hall(), -80);
    // The fixture assigns no title widget, so the rest of this test also shows that the panel
    // works without one.
    EXPECT_EQ(video->videoTitle.Get(), nullptr);
    EXPECT_EQ(video->videoImage->color.a, 0) << "invisible until the first frame is ready";
    StepFrames(3, 0.5f);
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_EQ(video->videoImage->color.a, 1);
    EXPECT_EQ(player->url, "https://v.example/loop.mp4");
    const float followed = video->timeSlider->Value();
    EXPECT_GT(followed, 0);
    // The slider holds a fraction of the clip, so its value times the length of 4 must equal the
    // player's time.
    EXPECT_DOUBLE_EQ(player->Time(), followed * 4.0) << "the panel's own slider moves never seek";

    video->BtnPlay();  // pause
    StepFrames(2, 0.5f);
    EXPECT_FLOAT_EQ(video->timeSlider->Value(), followed) << "still while paused";
    // Paused first, so that playback cannot move the time: 0.25 * 4 is exactly 1.
    video->timeSlider->SetValue(0.25f);
    EXPECT_DOUBLE_EQ(player->Time(), 1.0) << "the visitor's slider move seeks";

    panel->SetActive(false);
    EXPECT_FLOAT_EQ(Hall(), 0);
}

TEST_F(VideoViewerTest, TheSelfClosingPanelHidesOnceItsVideoStopsAndGivesTheHallItsSoundBack) {
    // Hiding the fixture's panel gives the hall its sound back, so the silence checked below is
    // due to the guide panel alone.
    panel->SetActive(false);
    auto* guide = host->CreateObject("GuideVideo", nullptr, false);
    auto* guidePlayer = guide->AddComponent<host::VideoPlayer>();
    guidePlayer->url = "https://v.example/loop.mp4";
    guide->AddComponent<UIHAHAHAVideoPanel>()->videoPlayer = guidePlayer;
    guide->SetActive(true);
    EXPECT_FLOAT_EQ(Hall(), -80);
    // The panel must stay open while the video is still being prepared and not yet playing;
    // closing at that point would end it before it began.
    StepFrames(2, 0.5f);
    ASSERT_TRUE(guide->ActiveSelf()) << "playing";
    guidePlayer->Pause();
    StepFrames(1);
    EXPECT_FALSE(guide->ActiveSelf()) << "paused after it was prepared: it closes";
    EXPECT_FLOAT_EQ(Hall(), 0);
}

TEST_F(VideoViewerTest, ResizeTextureSpansTheScreenAtTheVideosAspectWhateverLiesAboveTheInterfaceRoot) {
    // As in the package: the interface root, scaled, below a plain topmost object.
    host::Object* root = host->CreateObject("Interface", host->CreateObject("Systems"));
    root->AddComponent<host::Canvas>();
    auto* scaler = root->AddComponent<host::CanvasScaler>();
    // A reference twice as wide as the screen makes the root's scale 0.5, so interface units and
    // screen pixels differ and a mix-up between them shows.
    scaler->referenceWidth = 2.0f * static_cast<float>(host::Screen::Width());
    scaler->Apply();
    ASSERT_FLOAT_EQ(root->GetTransform().localScale.x, 0.5f);
    panel->SetParent(root, false);
    auto* rect = video->GetObject().AddComponent<host::RectTransform>();
    panel->AddComponent<host::RectTransform>();
    // The resize needs the video's width and height, so the player has to be prepared first.
    StepFrames(2, 0.5f);
    ASSERT_TRUE(player->IsPrepared());

    video->ResizeTexture();
    // On a screen 800 wide the rectangle must be 1600 units wide and 1600 * 360 / 640 = 900 high;
    // at scale 0.5 that covers 800 pixels, which the last check confirms.
    const float width = 2.0f * static_cast<float>(host::Screen::Width());
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, width);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, width * 360 / 640);
    EXPECT_FLOAT_EQ(rect->ScreenRect().width, static_cast<float>(host::Screen::Width()));
}

}  // namespace
