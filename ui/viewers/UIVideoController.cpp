/*
 * Drives one video player from two sides: buttons and sliders call in, and the frame update
 * carries the player's progress back to the picture and time slider. Showing the panel loads the
 * first entry of the list, so Init has to come before the panel is enabled. Loading is
 * asynchronous: a task waits for the player and starts it, while the frame update separately
 * reveals the picture. The smaller panel at the end only watches its player and closes itself.
 */
#include "ui/viewers/UIVideoController.h"

#include <cmath>

#include "content/DataManager.h"
#include "content/ProfileController.h"
#include "host/core/Screen.h"
#include "host/ui/RectTransform.h"
#include "world/hub/LevelAudioController.h"

namespace {

void MuteHall(bool enabled) {
    if (LevelAudioController::instance) LevelAudioController::instance->Mute(enabled);
}

}  // namespace

void UIVideoController::OnCreated() {
    videoImage = GetObject().GetComponent<host::RawPicture>();
    if (!videoPlayer) videoPlayer = GetObject().GetComponent<host::VideoPlayer>();
    if (videoPlayer) {
        // Starting is left to the explicit calls, so a prepared player does not begin by itself.
        videoPlayer->playOnAwake = false;
        videoPlayer->Prepare();
        videoPlayer->Play();
    }
    // 0 dB puts the volume slider at its top, 0 / 80 + 1 = 1.
    SetVolume(0);
}

void UIVideoController::Init(const DBVideo& video) {
    videoList = {video};
}

void UIVideoController::Init(const std::vector<DBVideo>& videos) {
    videoList = videos;
}

void UIVideoController::OnEnabled() {
    onPlay.InvokeFor(*this);
    Play(0);
    // Fully transparent until OnEveryFrame sees a prepared player, so no stale or empty texture
    // shows while loading.
    if (videoImage) videoImage->color = host::Color(1, 1, 1, 0);
    videoPrepared = false;
    MuteHall(true);
}

void UIVideoController::Play(int index) {
    // Shown before any video was handed over: there is nothing to play.
    if (index < 0 || index >= static_cast<int>(videoList.size())) return;
    const DBVideo& video = videoList[static_cast<size_t>(index)];
    currentItemId = video.id;
    if (videoPlayer) {
        videoPlayer->SetUrl(video.videoUrl);
        videoPlayer->Prepare();
    }
    if (videoTitle) videoTitle->text = video.name;
    StartTask(PlayVideo());
}

host::Task UIVideoController::PlayVideo() {
    // The player is tested again after each wait because the reference may have emptied meanwhile;
    // OnDisabled ends a wait still running.
    co_await host::NextFrame();
    while (videoPlayer && !videoPlayer->IsPrepared()) co_await host::NextFrame();
    if (videoPlayer) videoPlayer->Play();
}

// Length in seconds, for example 300 frames at 30 per second give 10; 0 stands for unknown and
// also avoids dividing by zero.
double UIVideoController::Duration() const {
    if (!videoPlayer || videoPlayer->FrameRate() <= 0) return 0;
    return static_cast<double>(videoPlayer->FrameCount()) / videoPlayer->FrameRate();
}

void UIVideoController::OnEveryFrame() {
    if (!videoPlayer) return;
    if (!videoPrepared && videoPlayer->IsPrepared()) {
        if (videoImage) {
            videoImage->color = host::Color::White();
            videoImage->texture = videoPlayer->targetTexture;
        }
        videoPrepared = true;
    }
    if (videoPlayer->IsPlaying()) {
        const double duration = Duration();
        // Moving the slider from code can come back as ChangeVideoTime; the flag stops that from
        // seeking the player to its own position every frame.
        onChangeValueDisabled = true;
        if (timeSlider && duration > 0)
            timeSlider->SetValue(static_cast<float>(videoPlayer->Time() / duration));
        onChangeValueDisabled = false;
    }
}

// The slider runs from 0 to 1, so 0.25 of a 10 second video seeks to 2.5 seconds.
void UIVideoController::ChangeVideoTime(float sliderValue) {
    if (onChangeValueDisabled || !videoPlayer) return;
    videoPlayer->SetTime(sliderValue * Duration());
}

void UIVideoController::BtnPlay() {
    if (videoPlayer && videoPlayer->IsPlaying()) {
        videoPlayer->Pause();
        onPause.InvokeFor(*this);
    } else {
        // Resuming goes through the task too, so a press before the video is prepared waits
        // instead of being lost.
        StartTask(PlayVideo());
        onPlay.InvokeFor(*this);
    }
}

void UIVideoController::BtnPause() {
    if (videoPlayer) videoPlayer->Pause();
}

void UIVideoController::SetVolume(float value) {
    if (auto* m = Mixer()) m->SetFloat(VOLUME_PARAM, value);
    // Maps -80..0 dB onto 0..1, so -20 dB shows as 0.75; SetVolumeFromSlider is the inverse.
    if (volumeSlider) volumeSlider->SetValue(value / 80 + 1);
}

void UIVideoController::SetVolumeFromSlider(float value) {
    SetVolume(value * 80 - 80);
}

// Toggles on the mixer's actual level: at -20 dB it remembers -20 and drops to -80, and the next
// call restores -20. Without an earlier mute the remembered level is 0 dB.
void UIVideoController::Mute() {
    float current = 0;
    if (auto* m = Mixer()) m->GetFloat(VOLUME_PARAM, current);
    if (current != MUTED_DB) {
        volumeValue = current;
        SetVolume(MUTED_DB);
    } else {
        SetVolume(volumeValue);
    }
}

void UIVideoController::ResizeTexture() {
    auto* rect = GetObject().GetComponent<host::RectTransform>();
    if (!rect || !videoPlayer || videoPlayer->Width() <= 0 || videoPlayer->Height() <= 0) return;
    // The scale the interface root (and anything between) puts on the panel; the topmost object
    // of the tree need not be that root. The panel spans the screen's width at the video's aspect.
    const float scale = rect->ScreenScale().x;
    // Written as a negation so that NaN is rejected along with zero and negative scales.
    if (!(scale > 0) || !std::isfinite(scale)) return;
    const float aspect = static_cast<float>(videoPlayer->Width()) / static_cast<float>(videoPlayer->Height());
    // Dividing by the scale cancels it on screen: 1920 pixels at scale 2 give a width of 960, and
    // a 16:9 video then a height of 540.
    const float width = static_cast<float>(host::Screen::Width()) / scale;
    rect->sizeDelta = {width, width / aspect};
}

void UIVideoController::ShareMedia() {
    if (!ProfileController::instance || !DataManager::instance) return;
    ProfileController::instance->ShareItem(DataManager::instance->GetBaseItemById(currentItemId));
}

void UIVideoController::OnDisabled() {
    // Stops a pending PlayVideo, which could otherwise start the video after the panel was hidden.
    StopAllTasks();
    MuteHall(false);
}

void UIHAHAHAVideoPanel::OnEnabled() {
    MuteHall(true);
}

void UIHAHAHAVideoPanel::OnEveryFrame() {
    // The prepared check keeps the panel open while the video is still loading; a paused video
    // counts as stopped.
    if (videoPlayer && videoPlayer->IsPrepared() && !videoPlayer->IsPlaying()) GetObject().SetActive(false);
}

void UIHAHAHAVideoPanel::OnDisabled() {
    MuteHall(false);
}

HOST_COMPONENT(UIVideoController);
HOST_COMPONENT(UIHAHAHAVideoPanel);
