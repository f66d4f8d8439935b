// The menu bar's switches: the listener's volume, full screen, and the main camera's
// post-processing, with the picture of each.
#include <gtest/gtest.h>

#include "host/media/AudioListener.h"
#include "host/media/Sprite.h"
#include "host/platform/Application.h"
#include "host/render/Effects.h"
#include "host/scene/Camera.h"
#include "tests/support/HostFixture.h"
#include "ui/shell/UIMenuBottom.h"

namespace {

class UIMenuBottomTest : public testsupport::HostTest {
protected:
    // A menu bar whose pictures and sprites are all set; the main camera is made by the test.
    UIMenuBottom* MenuBar() {
        // The bar is active from the start, but its fields are filled before any frame runs. The
        // quality tests then step one frame, by which time the picture follows the camera's
        // post-processing.
        host::Object* bar = host->CreateObject("MenuBottom");
        auto* menu = bar->AddComponent<UIMenuBottom>();
        auto picture = [&](const char* name) {
            return host->CreateObject(name, bar)->AddComponent<host::Picture>();
        };
        // Each call makes a new sprite, so comparing pointers tells exactly which of the six a
        // picture shows.
        auto sprite = [] { return host::Sprite::Create(host::Texture::Create(2, 2)); };
        menu->soundImage = picture("Sound");
        menu->fullscreenImage = picture("Fullscreen");
        menu->qualityImage = picture("Quality");
        menu->soundActiveSprite = sprite();
        menu->soundInactiveSprite = sprite();
        menu->fullscreenActiveSprite = sprite();
        menu->fullscreenInactiveSprite = sprite();
        menu->qualityActiveSprite = sprite();
        menu->qualityInactiveSprite = sprite();
        return menu;
    }
    host::Object* MainCamera() {
        host::Object* eye = host->CreateObject("Eye");
        // The tag is what marks this camera as the main one. It has to exist before the bar's
        // first frame, so the quality tests make it ahead of the StepFrames call.
        eye->tag = "MainCamera";
        eye->AddComponent<host::Camera>();
        return eye;
    }
};

// The flag starts true whatever the effect's state. With the effect off, the first press turns the
// flag to false and leaves the effect off; the second turns both on.
TEST_F(UIMenuBottomTest, QualityStartingOffTakesTwoPressesToTurnOn) {
    auto* post = MainCamera()->AddComponent<host::PostProcessing>();
    post->SetEnabled(false);
    UIMenuBottom* menu = MenuBar();
    StepFrames(1);
    // The picture follows the effect and not the flag, so the two disagree until the first press.
    EXPECT_EQ(menu->qualityImage->sprite, menu->qualityInactiveSprite.Get());
    EXPECT_TRUE(menu->qualityHD);

    menu->SwitchQuality();
    EXPECT_FALSE(menu->qualityHD);
    EXPECT_FALSE(post->IsEnabled());
    EXPECT_EQ(menu->qualityImage->sprite, menu->qualityInactiveSprite.Get());
    menu->SwitchQuality();
    EXPECT_TRUE(post->IsEnabled());
    EXPECT_EQ(menu->qualityImage->sprite, menu->qualityActiveSprite.Get());
}

TEST_F(UIMenuBottomTest, QualityWithoutPostProcessingOnlyFlipsItsFlag) {
    MainCamera();
    UIMenuBottom* menu = MenuBar();
    StepFrames(1);
    menu->SwitchQuality();
    EXPECT_FALSE(menu->qualityHD);
    // With no effect to report on, neither the first frame nor the press gives the picture a
    // sprite.
    EXPECT_EQ(menu->qualityImage->sprite, nullptr);
}

TEST_F(UIMenuBottomTest, SoundSetsTheListenerVolumeAndFullScreenTheApplication) {
    UIMenuBottom* menu = MenuBar();
    // A volume that is neither 0 nor 1 shows that the switch doesn't restore the earlier level:
    // 0.4 becomes 0, then 1.
    host::AudioListener::SetVolume(0.4f);
    menu->ActivateSound();
    EXPECT_FALSE(menu->soundActive);
    EXPECT_EQ(host::AudioListener::Volume(), 0);
    EXPECT_EQ(menu->soundImage->sprite, menu->soundInactiveSprite.Get());
    menu->ActivateSound();
    EXPECT_EQ(host::AudioListener::Volume(), 1);
    EXPECT_EQ(menu->soundImage->sprite, menu->soundActiveSprite.Get());

    // Full screen starts off, so the first press turns it on, whereas the first press of the sound
    // switch turned sound off.
    menu->ActivateFullscreen();
    EXPECT_TRUE(host::Application::FullScreen());
    EXPECT_EQ(menu->fullscreenImage->sprite, menu->fullscreenActiveSprite.Get());
    menu->ActivateFullscreen();
    EXPECT_FALSE(host::Application::FullScreen());
    EXPECT_EQ(menu->fullscreenImage->sprite, menu->fullscreenInactiveSprite.Get());
}

}  // namespace
