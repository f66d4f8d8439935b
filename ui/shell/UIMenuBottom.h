#pragma once
// The menu bar's three switches: sound (the listener's volume), full screen, and high quality
// (the main camera's post-processing). The scene binds them to the bar's controls.
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/media/Sprite.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Picture.h"

class UIMenuBottom : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::Picture> soundImage;
    host::Ref<host::Picture> fullscreenImage;
    host::Ref<host::Picture> qualityImage;
    host::Ref<host::Sprite> soundActiveSprite;
    host::Ref<host::Sprite> soundInactiveSprite;
    host::Ref<host::Sprite> fullscreenActiveSprite;
    host::Ref<host::Sprite> fullscreenInactiveSprite;
    host::Ref<host::Sprite> qualityActiveSprite;
    host::Ref<host::Sprite> qualityInactiveSprite;

    // Run-time fields.
    bool soundActive = true;
    bool fullscreenActive = false;
    bool qualityHD = true;

    // The quality picture shows whether post-processing is on; the flag stays as it is, so with
    // post-processing off at the start the first switch changes nothing visible.
    void OnBeforeFirstFrame() override;

    void ActivateSound();
    void ActivateFullscreen();
    // Without post-processing on the main camera only the flag flips.
    void SwitchQuality();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("soundImage", &UIMenuBottom::soundImage),
                               Field("fullscreenImage", &UIMenuBottom::fullscreenImage),
                               Field("qualityImage", &UIMenuBottom::qualityImage),
                               Field("soundActiveSprite", &UIMenuBottom::soundActiveSprite),
                               Field("soundInactiveSprite", &UIMenuBottom::soundInactiveSprite),
                               Field("fullscreenActiveSprite", &UIMenuBottom::fullscreenActiveSprite),
                               Field("fullscreenInactiveSprite", &UIMenuBottom::fullscreenInactiveSprite),
                               Field("qualityActiveSprite", &UIMenuBottom::qualityActiveSprite),
                               Field("qualityInactiveSprite", &UIMenuBottom::qualityInactiveSprite));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("ActivateSound", &UIMenuBottom::ActivateSound),
                               Operation("ActivateFullscreen", &UIMenuBottom::ActivateFullscreen),
                               Operation("SwitchQuality", &UIMenuBottom::SwitchQuality));
    }
};
