#pragma once
// The media strip's scroll view: a drag that runs across the directions it scrolls belongs to the
// scroll views around it, so the page scrolls while the finger is on the row. Its drag
// notifications reach every handler on its object (the snapper too) through the dispatch.
#include <tuple>

#include "host/scene/ComponentRegistry.h"
#include "host/ui/ScrollView.h"

class ScrollRectEx : public host::ScrollView {
public:
    int activeElement = -1;
    bool routeToParent = false;

    void SetActiveElement(int element) { activeElement = element; }
    int ActiveElement() const { return activeElement; }

    void OnInitializePotentialDrag(host::PointerEvent& event) override;
    void OnBeginDrag(host::PointerEvent& event) override;
    void OnDrag(host::PointerEvent& event) override;
    void OnEndDrag(host::PointerEvent& event) override;

    static constexpr auto Fields() { return host::ScrollView::Fields(); }
};
