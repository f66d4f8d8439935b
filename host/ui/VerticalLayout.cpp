/*
 * Stacks the active child rectangles in two passes: the first sums heights and spacing, the second
 * places the rows.
 */
#include "host/ui/VerticalLayout.h"

#include <vector>

#include "host/ui/RectTransform.h"

namespace host {

void VerticalLayout::Layout() {
    auto* own = GetObject().GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> rows;
    float height = 0;
    for (Object* child : GetObject().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        if (!rows.empty()) height += spacing;
        height += rect->sizeDelta.y * child->GetTransform().localScale.y;
        rows.push_back(rect);
    }
    // Positions name the lower edge, so the top must be read before the height changes.
    const float top = own->anchoredPosition.y + own->sizeDelta.y;
    own->sizeDelta.y = height;
    own->anchoredPosition.y = top - height;
    // Rows 30 and 20 high with spacing 5 make 55, and land at y 25 and 0.
    float y = height;
    for (RectTransform* rect : rows) {
        y -= rect->sizeDelta.y * rect->GetObject().GetTransform().localScale.y;
        rect->anchoredPosition.y = y;
        y -= spacing;
    }
}

HOST_COMPONENT(VerticalLayout);

}  // namespace host
