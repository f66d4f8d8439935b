#include "host/ui/LayoutGroup.h"

#include <vector>

#include "host/core/Host.h"
#include "host/ui/LayoutFitter.h"
#include "host/ui/RectTransform.h"

namespace host {

namespace {

// The groups that are on, laid out again at each frame's end.
struct Groups {
    Host* host = nullptr;
    std::vector<Ref<LayoutGroup>> on;
};

Groups& State() {
    static Groups groups;
    return groups;
}

void ArrangeAll() {
    auto& on = State().on;
    std::erase_if(on, [](const Ref<LayoutGroup>& g) { return !g; });
    for (size_t i = 0; i < on.size(); ++i)
        if (on[i]) on[i]->Arrange();
}

}  // namespace

void LayoutGroup::OnEnabled() {
    auto& state = State();
    if (state.host != &Host::Current()) {
        state = {};
        state.host = &Host::Current();
        state.host->AddLayoutHook(ArrangeAll);
        state.host->AddShutdownHook([] { State() = {}; });
    }
    state.on.push_back(this);
    Arrange();
}

void LayoutGroup::OnDisabled() {
    std::erase_if(State().on, [this](const Ref<LayoutGroup>& g) { return !g || g.Get() == this; });
}

void LayoutGroup::Arrange() {
    auto* own = GetObject().GetComponent<RectTransform>();
    if (!own) return;
    struct Placed {
        RectTransform* rect;
        Vector2 size;  // as scaled by the child's own scale
    };
    std::vector<Placed> children;
    float total = 2 * padding;
    for (Object* child : GetObject().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        const Vector3 scale = child->GetTransform().localScale;
        Vector2 size{rect->sizeDelta.x * scale.x, rect->sizeDelta.y * scale.y};
        if (!children.empty()) total += spacing;
        total += vertical ? size.y : size.x;
        children.push_back({rect, size});
    }
    auto* fitter = GetObject().GetComponent<LayoutFitter>();
    // Whether the fitter is switched on only says when it fits; the group keeps the size right
    // all along, so rows never stack from a rectangle that a list switched off for a frame.
    if (fitter && (vertical ? fitter->verticalFit : fitter->horizontalFit)) {
        if (vertical) {
            // The top edge stays where it is, as a list's content grows downwards.
            own->anchoredPosition.y -= total - own->sizeDelta.y;
            own->sizeDelta.y = total;
        } else {
            own->sizeDelta.x = total;
        }
    }
    if (vertical) {
        float top = own->sizeDelta.y - padding;
        for (const Placed& p : children) {
            p.rect->anchoredPosition = {padding, top - p.size.y};
            top -= p.size.y + spacing;
        }
    } else {
        float left = padding;
        for (const Placed& p : children) {
            p.rect->anchoredPosition = {left, own->sizeDelta.y - padding - p.size.y};
            left += p.size.x + spacing;
        }
    }
}

HOST_COMPONENT(LayoutGroup);

}  // namespace host
