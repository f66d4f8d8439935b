/*
 * Shows the nearby exhibits in one of two lists, chosen by their number, and keeps them current
 * while enabled. OnEnabled subscribes to language changes and to the detector's change event, and
 * both lead to UpdateExhibitList, which rebuilds from the shared set. OnDisabled undoes both
 * subscriptions.
 */
#include "ui/exhibit/UIExhibitNearList.h"

#include <vector>

#include "content/FollowLanguage.h"
#include "host/core/Host.h"
#include "host/core/Log.h"
#include "ui/common/ListBuilder.h"
#include "ui/common/UIBasicElementItem.h"
#include "ui/exhibit/CountText.h"
#include "ui/exhibit/ExhibitRow.h"
#include "world/exhibits/Exhibit.h"

void UIExhibitNearList::UpdateExhibitList() {
    // Both lists are cleared because only one is filled below: going from five exhibits to six
    // would otherwise leave the old rows in the fixed one. The 1 spares its fixed first child.
    if (fixedParentRoot) ui::HideRows(*fixedParentRoot, 1);
    if (scrollableParentRoot) ui::HideRows(*scrollableParentRoot, 0);
    // A destroyed exhibit reads as empty in the set; it is not near any more.
    std::vector<Exhibit*> near;
    if (auto* set = nearbyExhibits.Get<ExhibitSet>()) {
        for (const auto& exhibit : set->Items)
            if (exhibit) near.push_back(exhibit.Get());
    } else {
        host::log::Warning("UIExhibitNearList on " + GetObject().name + " has no ExhibitSet");
    }
    const int n = static_cast<int>(near.size());
    // Only exactly one takes the singular text; zero uses the plural.
    const std::string text =
        ui::CountText(n == 1 ? "@ThereIsArtifactNearYou" : "@ThereAreArtifactsNearYou", n);
    if (fixedNumberText) fixedNumberText->text = text;
    if (scrollableNumberText) scrollableNumberText->text = text;
    const bool scrollable = n >= SCROLLABLE_FROM;
    if (fixedList) fixedList->SetActive(!scrollable);
    if (scrollableList) scrollableList->SetActive(scrollable);
    ui::ListSpec spec{scrollable ? scrollableParentRoot : fixedParentRoot, exhibitNearPrefab};
    // Has to match the index used when hiding, or the fixed part would be treated as a row.
    spec.firstOwnedIndex = scrollable ? 0 : 1;
    ui::BuildRows(spec, near, [](host::Object& row, Exhibit* exhibit) {
        auto* item = row.GetComponent<UIBasicElementItem>();
        if (item && exhibit->dbExhibit) ui::FillExhibitRow(*item, *exhibit->dbExhibit);
    });
}

ExhibitNearbyDetector* UIExhibitNearList::NearbyDetector() {
    // Searches the scene only while the reference is empty, then keeps the result.
    if (!nearbyDetector) nearbyDetector = host::Host::Current().FindObjectOfType<ExhibitNearbyDetector>();
    return nearbyDetector.Get();
}

void UIExhibitNearList::OnEnabled() {
    FollowLanguage(*this, &UIExhibitNearList::UpdateExhibitList, true);
    UpdateExhibitList();
    if (ExhibitNearbyDetector* detector = NearbyDetector()) {
        host::Ref<UIExhibitNearList> self = this;
        // Remembered apart from nearbyDetector, so OnDisabled removes the listener from the
        // detector it was added to, even if that field has changed.
        listenedTo = detector;
        listener = detector->nearbyChangedEvent.AddListener([self] {
            if (self) self->UpdateExhibitList();
        });
    }
}

void UIExhibitNearList::OnDisabled() {
    FollowLanguage(*this, &UIExhibitNearList::UpdateExhibitList, false);
    // Empty when no detector was found or it has been destroyed; there is nothing to remove then.
    if (listenedTo) listenedTo->nearbyChangedEvent.RemoveListener(listener);
    listenedTo.Reset();
}

HOST_COMPONENT(UIExhibitNearList);
