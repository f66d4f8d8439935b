#pragma once
// The video viewer: plays the first of its videos whenever shown, with play and pause, a time
// slider that follows the playback, a volume slider in decibels, a mute switch and sharing; the
// hall's sound effects are muted while it is shown.
#include <memory>
#include <tuple>
#include <vector>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/media/AudioMixer.h"
#include "host/media/VideoPlayer.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"
#include "host/ui/RawPicture.h"
#include "host/ui/Slider.h"
#include "host/ui/TextWidget.h"

class UIVideoController : public host::Behaviour {
public:
    static constexpr const char* VOLUME_PARAM = "Volume";
    static constexpr float MUTED_DB = -80;

    // Scene-set fields.
    host::Ref<host::Slider> timeSlider;
    host::Ref<host::Slider> volumeSlider;
    host::Ref<host::TextWidget> videoTitle;
    host::AudioMixerRef mixer;
    host::SceneEvent<> onPause;
    host::SceneEvent<> onPlay;
    host::Ref<host::VideoPlayer> videoPlayer;

    // Run-time fields.
    std::vector<DBVideo> videoList;
    float volumeValue = 0;
    bool onChangeValueDisabled = false;
    bool videoPrepared = false;
    host::Ref<host::RawPicture> videoImage;
    int currentItemId = 0;

    void Init(const DBVideo& video);
    void Init(const std::vector<DBVideo>& videos);
    void Play(int index);
    host::Task PlayVideo();
    void BtnPlay();
    void BtnPause();
    void Mute();
    void SetVolumeFromSlider(float value);
    void SetVolume(float value);
    void ChangeVideoTime(float sliderValue);
    void ShareMedia();
    void ResizeTexture();

    void OnCreated() override;
    void OnEnabled() override;
    void OnEveryFrame() override;
    void OnDisabled() override;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(
            Field("timeSlider", &UIVideoController::timeSlider),
            Field("volumeSlider", &UIVideoController::volumeSlider),
            Field("videoTitle", &UIVideoController::videoTitle), Field("mixer", &UIVideoController::mixer),
            Field("onPause", &UIVideoController::onPause), Field("onPlay", &UIVideoController::onPlay),
            Field("videoPlayer", &UIVideoController::videoPlayer));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("BtnPlay", &UIVideoController::BtnPlay),
                               Operation("BtnPause", &UIVideoController::BtnPause),
                               Operation("Mute", &UIVideoController::Mute),
                               Operation("SetVolumeFromSlider", &UIVideoController::SetVolumeFromSlider),
                               Operation("SetVolume", &UIVideoController::SetVolume),
                               Operation("ChangeVideoTime", &UIVideoController::ChangeVideoTime),
                               Operation("ShareMedia", &UIVideoController::ShareMedia),
                               Operation("ResizeTexture", &UIVideoController::ResizeTexture));
    }

private:
    double Duration() const;
    host::AudioMixer* Mixer() const { return mixer.Get<host::AudioMixer>(); }
};

// Plays the video the scene gave it, mutes the hall's sound effects meanwhile and hides itself
// once the video has stopped.
class UIHAHAHAVideoPanel : public host::Behaviour {
public:
    host::Ref<host::VideoPlayer> videoPlayer;

    void OnEnabled() override;
    void OnEveryFrame() override;
    void OnDisabled() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("videoPlayer", &UIHAHAHAVideoPanel::videoPlayer));
    }
};
