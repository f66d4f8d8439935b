/*
 * Sizes an object's rectangle to the furthest right and top edges of its active children. A layout
 * group on the same object goes first, since it moves the children that are measured here.
 */
#include "host/ui/LayoutFitter.h"

#include <algorithm>

#include "host/scene/ComponentRegistry.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"

namespace host {

void LayoutFitter::Fit() {
    auto* own = GetObject().GetComponent<RectTransform>();
    if (!own) return;
    // A layout group on the object sizes its own axis as it lays the children out.
    auto* group = GetObject().GetComponent<LayoutGroup>();
    if (group && group->IsActiveAndEnabled()) group->Arrange();
    // An active group already sized its own axis in Arrange, so only the other axis is left to
    // fit.
    const bool fitWidth = horizontalFit && !(group && group->IsActiveAndEnabled() && !group->vertical);
    const bool fitHeight = verticalFit && !(group && group->IsActiveAndEnabled() && group->vertical);
    float width = 0, height = 0;
    for (Object* child : GetObject().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        const Vector3 scale = child->GetTransform().localScale;
        // A child at x 10, 100 wide at scale 0.5, needs a width of 60. Starting from 0, no
        // children gives size 0.
        width = std::max(width, rect->anchoredPosition.x + rect->sizeDelta.x * scale.x);
        height = std::max(height, rect->anchoredPosition.y + rect->sizeDelta.y * scale.y);
    }
    if (fitWidth) own->sizeDelta.x = width;
    if (fitHeight) own->sizeDelta.y = height;
}

HOST_COMPONENT(LayoutFitter);

}  // namespace host
