/*
 * Runs three toggles: sound, full screen and picture quality. Each flips its own flag, then shows
 * the matching sprite and passes the setting to the host. Quality is the main camera's
 * post-processing, looked up at each use and not stored, so a change of main camera is followed.
 */
#include "ui/shell/UIMenuBottom.h"

#include "host/media/AudioListener.h"
#include "host/platform/Application.h"
#include "host/render/Effects.h"
#include "host/scene/Camera.h"

namespace {

// Null when there is no main camera or it has no PostProcessing; both callers test for it.
host::PostProcessing* MainPostProcessing() {
    host::Camera* camera = host::Camera::Main();
    return camera ? camera->GetObject().GetComponent<host::PostProcessing>() : nullptr;
}

void Show(const host::Ref<host::Picture>& image, const host::Ref<host::Sprite>& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

void UIMenuBottom::OnBeforeFirstFrame() {
    // Without post-processing the picture stays as it was.
    if (host::PostProcessing* post = MainPostProcessing())
        Show(qualityImage, post->IsEnabled() ? qualityActiveSprite : qualityInactiveSprite);
}

void UIMenuBottom::ActivateSound() {
    soundActive = !soundActive;
    Show(soundImage, soundActive ? soundActiveSprite : soundInactiveSprite);
    // Turning sound on sets full volume, not a level remembered from before.
    host::AudioListener::SetVolume(soundActive ? 1.0f : 0.0f);
}

void UIMenuBottom::ActivateFullscreen() {
    fullscreenActive = !fullscreenActive;
    Show(fullscreenImage, fullscreenActive ? fullscreenActiveSprite : fullscreenInactiveSprite);
    host::Application::SetFullScreen(fullscreenActive);
}

void UIMenuBottom::SwitchQuality() {
    qualityHD = !qualityHD;
    host::PostProcessing* post = MainPostProcessing();
    if (!post) return;
    post->SetEnabled(qualityHD);
    Show(qualityImage, qualityHD ? qualityActiveSprite : qualityInactiveSprite);
}

HOST_COMPONENT(UIMenuBottom);
