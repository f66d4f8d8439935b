#include "host/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "host/core/Log.h"
#include "host/core/Screen.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/RectTransform.h"

namespace host {

namespace {
// NaN fails the test too: a scale of 0, infinity or NaN would lose every element.
bool Usable(float side) {
    return side > 0 && std::isfinite(side);
}
}  // namespace

float CanvasScaler::ScaleFactor() const {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const bool byWidth = Usable(referenceWidth) && width > 0;
    const bool byHeight = Usable(referenceHeight) && height > 0;
    if (byWidth && byHeight) return std::min(width / referenceWidth, height / referenceHeight);
    if (byWidth) return width / referenceWidth;
    if (byHeight) return height / referenceHeight;
    return 1;
}

void CanvasScaler::Apply() {
    if (!Usable(referenceWidth) && !Usable(referenceHeight))
        log::Warning("The interface scaler on " + GetObject().name +
                     " needs a reference size above 0; the interface keeps scale 1");
    float scale = ScaleFactor();
    GetTransform().localScale = {scale, scale, scale};
    auto* rect = GetObject().GetComponent<RectTransform>();
    if (!rect) rect = GetObject().AddComponent<RectTransform>();
    rect->anchoredPosition = Vector2::Zero();
    rect->sizeDelta =
        Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) / scale;
}

HOST_COMPONENT(CanvasScaler);

}  // namespace host
