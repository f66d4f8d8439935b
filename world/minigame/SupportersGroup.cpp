/*
 * Fills a stand once, before its first frame, by drawing the special seat first and then walking
 * the seats in order. Nothing is kept afterwards: the spectators live on as children of their
 * seats.
 */
#include "world/minigame/SupportersGroup.h"

#include <string>

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/scene/Instantiate.h"

void SupportersGroup::OnBeforeFirstFrame() {
    std::vector<host::Object*> slots = GetObject().Children();
    // A stand without seats leaves before the draw, which needs a non-empty range.
    if (slots.empty()) return;
    int special = host::Random::Range(0, static_cast<int>(slots.size()));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        host::Object* spectator = nullptr;
        if (static_cast<int>(i) == special) {
            spectator = withessPrefab.Get();
        } else if (!supportersPrefabs.empty()) {
            int pick = host::Random::Range(0, static_cast<int>(supportersPrefabs.size()));
            spectator = supportersPrefabs[static_cast<std::size_t>(pick)].Get();
        }
        // Reached when the special template is unset or the ordinary list is empty or holds an
        // unset entry; only this seat stays empty.
        if (!spectator) {
            host::log::Warning("The stand " + GetObject().name + " has no spectator for the seat " +
                               slots[i]->name);
            continue;
        }
        host::Instantiate(*spectator, slots[i]);
    }
}

HOST_COMPONENT(SupportersGroup);
