#pragma once
// The player's nearby trigger: a trigger volume that moves with the player and keeps the shared
// set of nearby exhibits. An exhibit's collider entering it adds the exhibit (once, however many
// of its colliders are inside), one leaving removes it; each change raises `nearbyChangedEvent`.
// Objects tagged "Exhibit" without an `Exhibit` are reported and left out. The set is emptied when
// the detector goes with its hall.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/physics/Collider.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"
#include "world/exhibits/ExhibitSet.h"

class Exhibit;

class ExhibitNearbyDetector : public host::Behaviour {
public:
    host::SceneEvent<> nearbyChangedEvent;
    ExhibitSetRef exhibitSet;

    void OnTriggerEnter(host::Collider& other) override;
    void OnTriggerExit(host::Collider& other) override;
    void OnDestroyed() override;

    static constexpr auto Fields() {
        return std::make_tuple(
            host::json::Field("nearbyChangedEvent", &ExhibitNearbyDetector::nearbyChangedEvent),
            host::json::Field("exhibitSet", &ExhibitNearbyDetector::exhibitSet));
    }

private:
    // Adds or removes the collider's exhibit, and tells of it.
    void Change(const host::Collider& other, void (ExhibitSet::*change)(Exhibit&));
    // The exhibit of the collider's object, or nothing (warned when the object is tagged as one).
    static Exhibit* ExhibitOf(const host::Collider& other);
    // The set, or nothing with a warning.
    ExhibitSet* Set() const;
};
