/*
 * Turns trigger events into changes of the shared ExhibitSet. Enter and exit differ only in the
 * member function they hand to Change, which finds the exhibit and the set, applies the function
 * and raises the event.
 */
#include "world/exhibits/ExhibitNearbyDetector.h"

#include "host/core/Log.h"
#include "world/exhibits/Exhibit.h"

void ExhibitNearbyDetector::OnTriggerEnter(host::Collider& other) {
    Change(other, &ExhibitSet::Add);
}

void ExhibitNearbyDetector::OnTriggerExit(host::Collider& other) {
    Change(other, &ExhibitSet::Remove);
}

void ExhibitNearbyDetector::Change(const host::Collider& other, void (ExhibitSet::*change)(Exhibit&)) {
    Exhibit* exhibit = ExhibitOf(other);
    if (!exhibit) return;
    ExhibitSet* set = Set();
    if (!set) return;
    (set->*change)(*exhibit);
    // Raised after the set was updated, so a listener reads the new contents. It is also raised
    // when Add found the exhibit already listed.
    nearbyChangedEvent.Invoke();
}

void ExhibitNearbyDetector::OnDestroyed() {
    // Reads the reference directly instead of through Set(), so a detector without a set goes
    // quietly.
    if (ExhibitSet* set = exhibitSet.Get<ExhibitSet>()) set->Clear();
}

Exhibit* ExhibitNearbyDetector::ExhibitOf(const host::Collider& other) {
    host::Object& object = other.GetObject();
    if (object.tag != Exhibit::TAG) return nullptr;
    Exhibit* exhibit = object.GetComponent<Exhibit>();
    if (!exhibit) host::log::Warning("Exhibit component missing on exhibit tagged object!");
    return exhibit;
}

ExhibitSet* ExhibitNearbyDetector::Set() const {
    ExhibitSet* set = exhibitSet.Get<ExhibitSet>();
    if (!set) host::log::Warning("ExhibitNearbyDetector on " + GetObject().name + " has no ExhibitSet");
    return set;
}

HOST_COMPONENT(ExhibitNearbyDetector);
