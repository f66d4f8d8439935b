#include "host/ui/LayoutFitter.h"

#include <algorithm>

#include "host/scene/ComponentRegistry.h"
#include "host/ui/RectTransform.h"

namespace host {

void LayoutFitter::Fit() {
    auto* own = GetObject().GetComponent<RectTransform>();
    if (!own) return;
    float width = 0, height = 0;
    for (Object* child : GetObject().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        const Vector3 scale = child->GetTransform().localScale;
        width = std::max(width, rect->anchoredPosition.x + rect->sizeDelta.x * scale.x);
        height = std::max(height, rect->anchoredPosition.y + rect->sizeDelta.y * scale.y);
    }
    if (horizontalFit) own->sizeDelta.x = width;
    if (verticalFit) own->sizeDelta.y = height;
}

HOST_COMPONENT(LayoutFitter);

}  // namespace host
