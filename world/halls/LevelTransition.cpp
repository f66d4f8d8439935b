/*
 * Turns trigger contacts into calls on the scene loader: entering asks for levelToTransit, leaving
 * withdraws the request. Both handlers apply the same tag test, so a collider that could not have
 * asked cannot cancel either.
 */
#include "world/halls/LevelTransition.h"

#include "content/Constants.h"
#include "host/core/Log.h"
#include "world/halls/LevelLoader.h"

namespace {
bool IsTraveller(const host::Collider& other) {
    return other.GetObject().tag == Constants::LEVEL_TRANSITION_TAG;
}
LevelLoader* Loader() {
    if (!LevelLoader::instance) host::log::Warning("There is no LevelLoader to offer another scene");
    return LevelLoader::instance.Get();
}
}  // namespace

void LevelTransition::OnTriggerEnter(host::Collider& other) {
    if (!IsTraveller(other)) return;
    if (LevelLoader* loader = Loader()) loader->LoadAfterConfirmation(levelToTransit);
}

void LevelTransition::OnTriggerExit(host::Collider& other) {
    if (!IsTraveller(other)) return;
    if (LevelLoader* loader = Loader()) loader->CancelConfirmationLoad();
}

HOST_COMPONENT(LevelTransition);
