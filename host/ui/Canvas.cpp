#include "host/ui/Canvas.h"

#include <algorithm>
#include <climits>

#include "host/scene/ComponentRegistry.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollView.h"

namespace host {
namespace {
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

bool InsideAnotherCanvas(const Canvas& canvas) {
    for (Object* o = canvas.GetObject().Parent(); o; o = o->Parent())
        if (o->AnyComponent<Canvas>([](const Canvas& c) { return c.IsActiveAndEnabled(); })) return true;
    return false;
}
// Where the nearest rectangle above `o` lies, if there is one.
bool PlacementAbove(const Object& o, RectTransform::Placement& out) {
    for (Object* p = o.Parent(); p; p = p->Parent())
        if (auto* rect = p->GetComponent<RectTransform>()) {
            out = rect->Place();
            return true;
        }
    return false;
}

// Where a shown scroll view on `o` lets what lies under it show, on the screen, if it has one.
std::optional<Rect> ViewOn(const Object& o, const RectTransform::Placement* placed) {
    const auto* view = o.GetComponent<ScrollView>();
    if (!view || !view->IsActiveAndEnabled()) return std::nullopt;
    const RectTransform* rect = view->ViewRect();
    if (!rect) return std::nullopt;
    if (placed && rect == o.GetComponent<RectTransform>()) return rect->RectAt(*placed);
    return rect->ScreenRect();
}

std::optional<Rect> Narrowed(const std::optional<Rect>& clip, const std::optional<Rect>& view) {
    if (!view) return clip;
    return clip ? Rect::Intersection(*clip, *view) : *view;
}

// One walk down a canvas's tree, placing each element from the one above it; the element that
// comes last in the hierarchy wins. A hidden object's subtree is all hidden and is skipped, and
// a scroll view narrows where the elements under it can be hit.
void FindTop(Object& o, const RectTransform::Placement* above, std::optional<Rect> clip, Vector2 point,
             Object*& top) {
    if (!o.ActiveInHierarchy()) return;
    RectTransform::Placement here;
    if (auto* rect = o.GetComponent<RectTransform>()) {
        here = rect->PlaceUnder(above);
        above = &here;
        if (rect->RectAt(here).Contains(point) && (!clip || clip->Contains(point)) &&
            o.AnyComponent<Graphic>([](const Graphic& g) { return g.hitTest && g.IsActiveAndEnabled(); }))
            top = &o;
    }
    clip = Narrowed(clip, ViewOn(o, o.GetComponent<RectTransform>() ? &here : nullptr));
    o.ReadChildren([&](Object& child) { FindTop(child, above, clip, point, top); });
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
    // Asked every frame for every pointer: it only reads, so it walks the registry in place.
    for (const Ref<Canvas>& ref : Registry()) {
        Canvas* canvas = ref.Get();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        // A canvas inside another one is walked as part of the outer one.
        if (InsideAnotherCanvas(*canvas) || canvas->sortOrder < bestOrder) continue;
        Object* top = nullptr;
        RectTransform::Placement above;
        bool placed = PlacementAbove(canvas->GetObject(), above);
        FindTop(canvas->GetObject(), placed ? &above : nullptr, VisibleArea(canvas->GetObject()), screenPoint,
                top);
        if (top) {
            best = top;
            bestOrder = canvas->sortOrder;
        }
    }
    return best;
}

std::optional<Rect> Canvas::VisibleArea(const Object& object) {
    std::optional<Rect> clip;
    for (const Object* o = object.Parent(); o; o = o->Parent()) clip = Narrowed(clip, ViewOn(*o, nullptr));
    return clip;
}

HOST_COMPONENT(Canvas);

}  // namespace host
