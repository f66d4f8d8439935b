#pragma once
// A scroll view: dragging on it, or turning the scroll wheel with the mouse pointer over it, moves
// its content along the axes it scrolls, kept within the view: the content's far edge never comes
// inside the view's, nor its near edge past it, and a content that fits in the view sits at its
// start (the top of a list, the left of a row). It settles there again in every frame, so a list
// that grows or shrinks stays in view, and a view that is shown starts at its content's start.
// What lies under the view shows, and takes hits, only inside the view (see Canvas).
// The drag notifications are virtual so that a view can hand them to enclosing behaviours.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/ui/PointerEvents.h"
#include "host/ui/RectTransform.h"

namespace host {

class ScrollView : public Behaviour,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the visible area; the view's own rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    // How far one notch of the scroll wheel moves the content, in the content's parent's units.
    float wheelStep = WHEEL_STEP;

    static constexpr float WHEEL_STEP = 90;

    bool IsDragging() const { return dragging; }
    // The rectangle content is kept within.
    RectTransform* ViewRect() const;

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnEnabled() override;
    void OnEveryFrame() override;

    static constexpr auto Fields() {
        return std::make_tuple(
            json::Field("content", &ScrollView::content), json::Field("viewport", &ScrollView::viewport),
            json::Field("horizontal", &ScrollView::horizontal),
            json::Field("vertical", &ScrollView::vertical), json::Field("wheelStep", &ScrollView::wheelStep));
    }

private:
    Vector2 Clamped(Vector2 position) const;
    void Settle();
    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
};

}  // namespace host
