#pragma once
// The shooting range: five cartridges, five targets, a scope. While one finger is down the scope
// is up (overlay, scope look, lower look sensitivity, sway); a second finger touching fires one
// shot along the shooting point's forward direction, followed by a reload in which no shot can
// be fired. A seconds counter runs from the first frame to the last shot; 1.5 s after it the
// scope comes down and the completion panel is shown, which reads the hits and the whole seconds.
// There is no restart: a new game needs the scene loaded again.
#include <array>
#include <tuple>
#include <vector>

#include "host/assets/Asset.h"
#include "host/core/Color.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/media/AudioSource.h"
#include "host/media/Sprite.h"
#include "host/render/Effects.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Picture.h"
#include "host/ui/Slider.h"
#include "host/ui/TextWidget.h"
#include "world/walking/FirstPersonController.h"

class ScopeController : public host::Behaviour {
public:
    static constexpr int CARTRIDGES = 5;
    static constexpr int TARGETS = 5;
    static constexpr float SHOT_RANGE = 100;
    static constexpr double END_DELAY = 1.5;  // seconds from the last shot to the completion panel

    float RELOAD_TIME = 1.0f;

    // Scene-set fields.
    host::Ref<host::Object> scope;  // the overlay, shown while the scope is up
    host::Ref<host::PostProcessing> cameraPostProcessing;
    host::PostProcessProfileRef defaultPost;
    host::PostProcessProfileRef scopePost;
    host::Ref<FirstPersonController> fpsController;
    float defaultSensetivity = 0;
    float scopedSensetivity = 0;
    host::Ref<host::AudioSource> audioSource;
    host::AudioClipRef shotClip;  // optional
    host::Ref<host::Slider> reloadSlider;
    host::Ref<host::TextWidget> reloadText;
    host::Ref<host::TextWidget> ammoText;
    host::Ref<host::TextWidget> hitsText;
    host::Ref<host::TextWidget> secondsText;
    host::Ref<host::Sprite> targetSprite;
    host::Ref<host::Sprite> hitSprite;
    host::Color ammoDefaultColor = host::Color::White();
    host::Color ammoUsedColor = host::Color::White();
    std::vector<host::Ref<host::Picture>> ammoImages;  // one per cartridge
    std::vector<host::Ref<host::Picture>> hitImage;    // one per target, at most five
    host::Ref<host::Object> shootingTransform;         // shots start here, along its forward
    host::Ref<host::Object> completedPanel;

    // Run-time fields.
    bool active = false;
    bool reloading = false;
    int ammo = CARTRIDGES;
    int hits = 0;
    std::array<bool, TARGETS> hitStatus{};
    float secondsTimer = 0;
    float reloadTimer = 0;

    void OnBeforeFirstFrame() override;
    void OnEveryFrame() override;

    int GetHits() const { return hits; }
    // Whole seconds, truncated.
    int GetTime() const { return static_cast<int>(secondsTimer); }
    // Back to the menu scene; bound to a control of the scene.
    void LoadMinimap();

    void ActivateScope(bool enabled);
    // Counts a target the first time it is hit; an index outside the targets counts nothing.
    void HitTarget(int targetIndex);
    void UpdateStatus();
    // The end: scope down, completion panel shown, the cursor free.
    void DelayedEndGame();

    static constexpr auto Fields() {
        using host::json::Field;
        using C = ScopeController;
        return std::make_tuple(
            Field("RELOAD_TIME", &C::RELOAD_TIME), Field("scope", &C::scope),
            Field("cameraPostProcessing", &C::cameraPostProcessing), Field("defaultPost", &C::defaultPost),
            Field("scopePost", &C::scopePost), Field("fpsController", &C::fpsController),
            Field("defaultSensetivity", &C::defaultSensetivity),
            Field("scopedSensetivity", &C::scopedSensetivity), Field("audioSource", &C::audioSource),
            Field("shotClip", &C::shotClip), Field("reloadSlider", &C::reloadSlider),
            Field("reloadText", &C::reloadText), Field("ammoText", &C::ammoText),
            Field("hitsText", &C::hitsText), Field("secondsText", &C::secondsText),
            Field("targetSprite", &C::targetSprite), Field("hitSprite", &C::hitSprite),
            Field("ammoDefaultColor", &C::ammoDefaultColor), Field("ammoUsedColor", &C::ammoUsedColor),
            Field("ammoImages", &C::ammoImages), Field("hitImage", &C::hitImage),
            Field("shootingTransform", &C::shootingTransform), Field("completedPanel", &C::completedPanel));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("LoadMinimap", &ScopeController::LoadMinimap));
    }

private:
    void Shoot();
    void ShowReload(bool shown);
    host::Task EndGameLater();
};
