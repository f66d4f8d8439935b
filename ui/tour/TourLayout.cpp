/*
 * Computes positions for tour rows and marks from their own size and index; an object without a
 * RectTransform is left where it is.
 */
#include "ui/tour/TourLayout.h"

#include "host/ui/RectTransform.h"

namespace tourlayout {

void StackDown(host::Object& row, int index, const host::Object& container) {
    auto* rect = row.GetComponent<host::RectTransform>();
    auto* box = container.GetComponent<host::RectTransform>();
    if (!rect || !box) return;
    // In a 300-high container, 50-high rows 0 and 1 get y 250 and 200.
    rect->anchoredPosition = {0, box->sizeDelta.y - static_cast<float>(index + 1) * rect->sizeDelta.y};
}

void StackRight(host::Object& mark, int index, float gap) {
    auto* rect = mark.GetComponent<host::RectTransform>();
    if (!rect) return;
    rect->anchoredPosition = {static_cast<float>(index) * (rect->sizeDelta.x + gap), 0};
}

}  // namespace tourlayout
