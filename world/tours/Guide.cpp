/*
 * Passes taps to the level controller and picks the hair whenever the guide is enabled.
 */
#include "world/tours/Guide.h"

#include "host/core/Log.h"
#include "world/exhibits/ColliderAction.h"
#include "world/halls/LevelLoader.h"
#include "world/hub/LevelController.h"

void Guide::OnTap() {
    // A tap that lands on the interface over the guide must not also open the tour list.
    if (ColliderAction::PointerOverUI()) return;
    if (!LevelController::instance) {
        host::log::Warning("There is no LevelController to open the tours with");
        return;
    }
    LevelController::instance->OpenToursWithGuide();
}

void Guide::OnEnabled() {
    // Without a loader the hall is unknown, so both hair objects keep their current state.
    if (!LevelLoader::instance) return;
    const bool longHaired = LevelLoader::instance->GetCurrentSceneId() == LONG_HAIR_SCENE_ID;
    if (longHair) longHair->SetActive(longHaired);
    if (shortHair) shortHair->SetActive(!longHaired);
}

HOST_COMPONENT(Guide);
