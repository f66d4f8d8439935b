#pragma once
// The media strip's player area: one picture, or one video with a play and pause toggle.
#include <memory>
#include <tuple>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/media/VideoPlayer.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Picture.h"
#include "host/ui/RawPicture.h"

class UIMediaPlayer : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::Picture> imageViewer;
    host::Ref<host::VideoPlayer> videoPlayer;
    host::Ref<host::Object> playImage;
    host::Ref<host::RawPicture> videoImage;

    // Run-time field.
    bool videoPlaying = false;

    // While a video is open its surface shows the player's target texture, which the player
    // makes only once it has prepared a clip.
    void OnEveryFrame() override;

    void OpenMedia(std::shared_ptr<DBBaseItem> item, int albumIndex);
    void TogglePlay();
    void ClearContent();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("imageViewer", &UIMediaPlayer::imageViewer),
                               Field("videoPlayer", &UIMediaPlayer::videoPlayer),
                               Field("playImage", &UIMediaPlayer::playImage),
                               Field("videoImage", &UIMediaPlayer::videoImage));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("TogglePlay", &UIMediaPlayer::TogglePlay),
                               host::Operation("ClearContent", &UIMediaPlayer::ClearContent));
    }

private:
    void LoadPicture(const std::string& address);
};
