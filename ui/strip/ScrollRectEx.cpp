/*
 * Decides at the start of each drag whether this view or an enclosing handler gets it, and keeps
 * to that until the drag ends. OnBeginDrag stores the choice in routeToParent, and the later drag
 * calls follow it.
 */
#include "ui/strip/ScrollRectEx.h"

#include <cmath>

#include "host/ui/PointerEvents.h"

// At the press the direction is still unknown, so both possible receivers are prepared.
void ScrollRectEx::OnInitializePotentialDrag(host::PointerEvent& event) {
    host::SendToEnclosing<host::PotentialDragHandler>(
        GetObject(), [&](host::PotentialDragHandler& h) { h.OnInitializePotentialDrag(event); });
    host::ScrollView::OnInitializePotentialDrag(event);
}

void ScrollRectEx::OnBeginDrag(host::PointerEvent& event) {
    // The first movement: from the press to where the drag began.
    const host::Vector2 first = event.position - event.pressPosition;
    const float dx = std::fabs(first.x);
    const float dy = std::fabs(first.y);
    // In a view that scrolls only horizontally, a first movement of (10, 40) goes to the parent.
    // Equal distances such as (20, 20) stay here, as both comparisons are strict.
    routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
    if (routeToParent)
        host::SendToEnclosing<host::BeginDragHandler>(
            GetObject(), [&](host::BeginDragHandler& h) { h.OnBeginDrag(event); });
    else
        host::ScrollView::OnBeginDrag(event);
}

void ScrollRectEx::OnDrag(host::PointerEvent& event) {
    if (routeToParent)
        host::SendToEnclosing<host::DragHandler>(GetObject(), [&](host::DragHandler& h) { h.OnDrag(event); });
    else
        host::ScrollView::OnDrag(event);
}

void ScrollRectEx::OnEndDrag(host::PointerEvent& event) {
    if (routeToParent)
        host::SendToEnclosing<host::EndDragHandler>(GetObject(),
                                                    [&](host::EndDragHandler& h) { h.OnEndDrag(event); });
    else
        host::ScrollView::OnEndDrag(event);
    // Cleared last, so the end reaches the same receiver as the beginning.
    routeToParent = false;
}

HOST_COMPONENT(ScrollRectEx);
