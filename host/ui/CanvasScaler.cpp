#include "host/ui/CanvasScaler.h"

#include <cmath>

#include "host/core/Log.h"
#include "host/core/Screen.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/RectTransform.h"

namespace host {

float CanvasScaler::ScaleFactor() const {
    float width = static_cast<float>(Screen::Width());
    // NaN fails the test too: a scale of 0, infinity or NaN would lose every element.
    if (!(referenceWidth > 0) || !std::isfinite(referenceWidth) || !(width > 0)) return 1;
    return width / referenceWidth;
}

void CanvasScaler::Apply() {
    if (!(referenceWidth > 0) || !std::isfinite(referenceWidth))
        log::Warning("The interface scaler on " + GetObject().name +
                     " needs a reference width above 0; the interface keeps scale 1");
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
