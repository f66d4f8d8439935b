#pragma once
// The exhibits near the visitor, from the shared set the player's nearby trigger keeps, with a
// count text: a fixed list for up to five, a scrollable one from six on. It rebuilds whenever it
// is shown and, while shown, whenever the nearby trigger reports a change.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"
#include "world/exhibits/ExhibitNearbyDetector.h"
#include "world/exhibits/ExhibitSet.h"

class UIExhibitNearList : public host::Behaviour {
public:
    static constexpr int SCROLLABLE_FROM = 6;

    // Scene-set fields.
    host::Ref<host::Object> exhibitNearPrefab;  // carries UIBasicElementItem on its own object
    host::Ref<host::Object> fixedList;
    host::Ref<host::Object> scrollableList;
    host::Ref<host::Object> fixedParentRoot;       // its first child is a fixed part
    host::Ref<host::Object> scrollableParentRoot;  // every child is a row
    host::Ref<host::TextWidget> fixedNumberText;
    host::Ref<host::TextWidget> scrollableNumberText;
    ExhibitSetRef nearbyExhibits;
    host::Ref<ExhibitNearbyDetector> nearbyDetector;  // found in the scene when not set

    void UpdateExhibitList();
    ExhibitNearbyDetector* NearbyDetector();

    void OnEnabled() override;
    void OnDisabled() override;

    static constexpr auto Fields() {
        using host::json::Field;
        using L = UIExhibitNearList;
        return std::make_tuple(
            Field("exhibitNearPrefab", &L::exhibitNearPrefab), Field("fixedList", &L::fixedList),
            Field("scrollableList", &L::scrollableList), Field("fixedParentRoot", &L::fixedParentRoot),
            Field("scrollableParentRoot", &L::scrollableParentRoot),
            Field("fixedNumberText", &L::fixedNumberText),
            Field("scrollableNumberText", &L::scrollableNumberText),
            Field("nearbyExhibits", &L::nearbyExhibits), Field("nearbyDetector", &L::nearbyDetector));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("UpdateExhibitList", &UIExhibitNearList::UpdateExhibitList));
    }

private:
    // The detector whose change event this list listens to while shown, and the listener.
    host::Ref<ExhibitNearbyDetector> listenedTo;
    int listener = 0;
};
