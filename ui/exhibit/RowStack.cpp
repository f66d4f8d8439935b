/*
 * Places one row behind its active earlier siblings by adding up their sizes, with the spacing
 * after each.
 */
#include "ui/exhibit/RowStack.h"

#include "host/ui/RectTransform.h"

namespace ui {

void StackRow(host::Object& row, StackAxis axis, float spacing) {
    host::Object* container = row.Parent();
    auto* rect = row.GetComponent<host::RectTransform>();
    if (!container || !rect) return;
    float taken = 0;
    for (host::Object* sibling : container->Children()) {
        // Later siblings don't count, so rows have to be placed in child order.
        if (sibling == &row) break;
        if (!sibling->ActiveSelf()) continue;
        if (auto* other = sibling->GetComponent<host::RectTransform>())
            taken += (axis == StackAxis::Down ? other->sizeDelta.y : other->sizeDelta.x) + spacing;
    }
    if (axis == StackAxis::Right) {
        rect->anchoredPosition.x = taken;
        return;
    }
    auto* box = container->GetComponent<host::RectTransform>();
    float height = box ? box->sizeDelta.y : 0;
    // With a height of 300, 80 taken and a row 40 high, y is 180.
    rect->anchoredPosition.y = height - taken - rect->sizeDelta.y;
}

}  // namespace ui
