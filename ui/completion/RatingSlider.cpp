/*
 * Paints a row of stars up to the one hovered and remembers the one pressed. A press only stores
 * the index and sets ratingSet; the pictures go back to the stored star when ResetHighlight runs.
 */
#include "ui/completion/RatingSlider.h"

#include "host/ui/Picture.h"

void RatingSlider::OnCreated() {
    // Starts on the highest star, so with five stars Score() gives 5 before a press; ratingSet
    // tells whether it was chosen.
    selectedObjectIndex = static_cast<int>(sliderImages.size()) - 1;
    ResetHighlight();
}

void RatingSlider::HighlightSlider(host::Object* highlightedObject) {
    bool found = false;
    for (const auto& star : sliderImages)
        found = found || (highlightedObject && star.Get() == highlightedObject);
    bool lit = true;
    for (const auto& star : sliderImages) {
        host::Object* object = star.Get();
        if (!object) continue;
        if (auto* picture = object->GetComponent<host::Picture>())
            picture->sprite = lit ? activeSprite : inactiveSprite;
        // Cleared after painting, so the hovered star stays lit: index 2 lights 0, 1 and 2.
        if (found && object == highlightedObject) lit = false;
    }
}

void RatingSlider::SetValue(host::Object* selectedObject) {
    if (!selectedObject) return;
    for (size_t i = 0; i < sliderImages.size(); ++i) {
        if (sliderImages[i].Get() != selectedObject) continue;
        ratingSet = true;
        selectedObjectIndex = static_cast<int>(i);
        return;
    }
}

void RatingSlider::ResetHighlight() {
    if (selectedObjectIndex < 0 || selectedObjectIndex >= static_cast<int>(sliderImages.size())) {
        HighlightSlider(nullptr);
        return;
    }
    HighlightSlider(sliderImages[static_cast<size_t>(selectedObjectIndex)].Get());
}

HOST_COMPONENT(RatingSlider);
