/*
 * Runs one shooting game from touches to result. OnEveryFrame advances the clock, lets the first
 * finger raise and lower the scope, and then either advances a reload or lets a second finger
 * fire. Shoot spends the cartridge, casts the ray and scores through HitTarget, and UpdateStatus
 * redraws the counters. The last shot clears the active flag, which stops the frame work, and
 * starts a delayed task that ends in DelayedEndGame.
 */
#include "world/minigame/ScopeController.h"

#include <string>

#include "content/Constants.h"
#include "host/core/Host.h"
#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/core/Ray.h"
#include "host/physics/Physics.h"
#include "world/halls/LevelLoader.h"
#include "world/minigame/GameSeams.h"
#include "world/minigame/Target.h"

namespace {

// Unset widgets are skipped, so a scene may leave out any of the reload pieces.
void Show(const host::Component* widget, bool shown) {
    if (widget) widget->GetObject().SetActive(shown);
}

void SetText(host::TextWidget* widget, int value) {
    if (widget) widget->text = std::to_string(value);
}

}  // namespace

void ScopeController::OnBeforeFirstFrame() {
    secondsTimer = 0;
    active = true;
    reloading = false;
    ammo = CARTRIDGES;
    hits = 0;
    hitStatus.fill(false);
    UpdateStatus();
}

void ScopeController::OnEveryFrame() {
    // After the last shot this freezes the clock, so the time read by the completion panel does
    // not include the end delay.
    if (!active) return;
    float dt = GetObject().GetHost().DeltaTime();
    secondsTimer += dt;
    SetText(secondsText.Get(), GetTime());

    // Only changes of phase call ActivateScope; a finger held still leaves the scope as it is.
    if (host::Input::TouchCount() > 0) {
        host::TouchPhase phase = host::Input::GetTouch(0).phase;
        if (phase == host::TouchPhase::Began)
            ActivateScope(true);
        else if (phase == host::TouchPhase::Ended || phase == host::TouchPhase::Canceled)
            ActivateScope(false);
    }

    if (reloading) {
        // No shot in a frame that reloads, the last one included.
        reloadTimer += dt;
        if (reloadTimer >= RELOAD_TIME) {
            reloading = false;
            ShowReload(false);
        } else if (reloadSlider) {
            // Reached only while reloadTimer is below RELOAD_TIME, so the value stays under 1 and
            // a RELOAD_TIME of zero ends the reload before any division. With RELOAD_TIME 2 and
            // 0.5 s elapsed the slider stands at 0.25.
            reloadSlider->SetValue(reloadTimer / RELOAD_TIME);
        }
        return;
    }
    // Only the frame in which the second finger lands counts, so holding it does not repeat the
    // shot, and a touch that began during a reload is not remembered.
    if (host::Input::TouchCount() >= 2 && host::Input::GetTouch(1).phase == host::TouchPhase::Began &&
        ammo > 0)
        Shoot();
}

void ScopeController::Shoot() {
    // The reload and the cartridge are charged before the ray is cast, so a miss costs as much as
    // a hit.
    reloading = true;
    --ammo;
    reloadTimer = 0;
    if (reloadSlider) reloadSlider->SetValue(0);
    ShowReload(true);
    if (shotClip) {
        if (audioSource)
            audioSource->PlayOneShot(shotClip);
        else
            host::log::Warning("ScopeController has no audio source to play the shot on");
    }

    if (shootingTransform) {
        const host::Transform& from = shootingTransform->GetTransform();
        auto hit = host::Physics::Raycast(host::Ray{from.Position(), from.Forward()}, SHOT_RANGE);
        // The tag and the Target are both looked for on the collider's own object, not on its
        // parents.
        if (hit && hit->collider->GetObject().tag == Constants::TARGET_TAG) {
            host::Object& struck = hit->collider->GetObject();
            if (Target* target = struck.GetComponent<Target>()) {
                HitTarget(target->targetIndex);
                target->HitTarget();
            } else {
                host::log::Warning("The object " + struck.name + " is tagged " +
                                   std::string(Constants::TARGET_TAG) + " but has no Target");
            }
        }
    } else {
        host::log::Warning("ScopeController has no shooting transform: the shot hits nothing");
    }
    UpdateStatus();

    // The fifth shot takes ammo from 1 to 0. Its hit is already counted and drawn, and the reload
    // display that this same call put up is taken down again, since no frame will finish that
    // reload.
    if (ammo <= 0) {
        active = false;
        reloading = false;
        ShowReload(false);
        StartTask(EndGameLater());
    }
}

host::Task ScopeController::EndGameLater() {
    co_await host::Seconds(END_DELAY);
    DelayedEndGame();
}

void ScopeController::ShowReload(bool shown) {
    Show(reloadText.Get(), shown);
    Show(reloadSlider.Get(), shown);
}

void ScopeController::HitTarget(int targetIndex) {
    // With five targets only 0 to 4 pass, which keeps the array access below in bounds.
    if (targetIndex < 0 || targetIndex >= static_cast<int>(hitStatus.size())) return;
    auto index = static_cast<std::size_t>(targetIndex);
    // Tested before the flag is set, so striking target 2 twice raises hits by one, not two.
    if (!hitStatus[index]) ++hits;
    hitStatus[index] = true;
}

void ScopeController::UpdateStatus() {
    SetText(ammoText.Get(), ammo);
    SetText(hitsText.Get(), hits);
    // Cartridges empty from the end of the list: with ammo at 3, pictures 0 to 2 keep the default
    // colour and 3 and 4 turn to the used one.
    for (std::size_t i = 0; i < ammoImages.size(); ++i)
        if (host::Picture* cartridge = ammoImages[i].Get())
            cartridge->color = static_cast<int>(i) < ammo ? ammoDefaultColor : ammoUsedColor;
    // Pictures beyond the targets stand for no target and are left alone.
    for (std::size_t i = 0; i < hitImage.size() && i < hitStatus.size(); ++i)
        if (host::Picture* picture = hitImage[i].Get())
            picture->sprite = hitStatus[i] ? hitSprite : targetSprite;
}

void ScopeController::ActivateScope(bool enabled) {
    if (cameraPostProcessing)
        cameraPostProcessing->SetProfile(enabled ? scopePost : defaultPost);
    else
        host::log::Warning("ScopeController has no post-processing to change");
    if (FirstPersonController* fps = fpsController.Get()) {
        // The scoped value is divided by three before use, so a field of 6 is applied as 2, while
        // the default is applied unchanged.
        fps->SetMouseSensetivity(enabled ? scopedSensetivity / 3 : defaultSensetivity);
        fps->randomRotation = enabled;
    } else {
        host::log::Warning("ScopeController has no FirstPersonController to aim with");
    }
    if (scope) scope->SetActive(enabled);
}

void ScopeController::DelayedEndGame() {
    // Touches are no longer read by now, so a finger still down at the end would otherwise leave
    // the scope up.
    ActivateScope(false);
    if (host::Object* panel = completedPanel.Get()) {
        panel->SetActive(true);
        // The entry is tested before it is called because calling an empty std::function throws.
        if (!GameSeams::minigameResultShown || !GameSeams::minigameResultShown(*panel, *this))
            host::log::Warning("There is no UIMinigameCompleted on " + panel->name +
                               ": the result of the game is not shown");
    } else {
        host::log::Warning("ScopeController has no completed panel to show");
    }
    if (FirstPersonController* fps = fpsController.Get()) {
        fps->LockCursor(false);
        fps->requiresMousePress = true;
    }
}

void ScopeController::LoadMinimap() {
    if (!LevelLoader::instance) {
        host::log::Warning("There is no LevelLoader to load the menu scene");
        return;
    }
    LevelLoader::instance->LoadMenu();
}

HOST_COMPONENT(ScopeController);
