#include "host/ui/Canvas.h"

#include <algorithm>
#include <climits>

#include "host/scene/ComponentRegistry.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"

namespace host {
namespace {
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

bool InsideAnotherCanvas(const Canvas& canvas) {
    for (Object* o = canvas.GetObject().Parent(); o; o = o->Parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->IsActiveAndEnabled()) return true;
    return false;
}
}  // namespace

void Canvas::OnEnabled() {
    auto& list = Registry();
    std::erase_if(list, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
    list.emplace_back(this);
}

void Canvas::OnDisabled() {
    std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

std::vector<Canvas*> Canvas::Enabled() {
    std::vector<Canvas*> out;
    for (const auto& c : Registry())
        if (c && c->IsActiveAndEnabled()) out.push_back(c.Get());
    return out;
}

Object* Canvas::Raycast(Vector2 screenPoint) {
    Object* best = nullptr;
    int bestOrder = INT_MIN;
    for (Canvas* canvas : Enabled()) {
        // A canvas inside another one is walked as part of the outer one.
        if (InsideAnotherCanvas(*canvas) || canvas->sortOrder < bestOrder) continue;
        Object* top = nullptr;
        canvas->GetObject().VisitSubtree([&](Object& o) {
            if (!o.ActiveInHierarchy()) return;
            auto* rect = o.GetComponent<RectTransform>();
            if (!rect || !rect->ScreenRect().Contains(screenPoint)) return;
            for (Graphic* g : o.GetComponents<Graphic>())
                if (g->hitTest && g->IsActiveAndEnabled()) {
                    top = &o;
                    return;
                }
        });
        if (top) {
            best = top;
            bestOrder = canvas->sortOrder;
        }
    }
    return best;
}

HOST_COMPONENT(Canvas);

}  // namespace host
