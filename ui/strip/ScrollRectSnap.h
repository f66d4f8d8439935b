#pragma once
// After a drag, moves the strip's content smoothly until it rests on a whole thumbnail slot. The
// content's horizontal position is 0 with the first slot at the left edge and -i * step with
// slot i there.
#include <functional>
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/PointerEvents.h"
#include "host/ui/RectTransform.h"
#include "ui/strip/ScrollRectEx.h"

class ScrollRectSnap : public host::Behaviour,
                       public host::BeginDragHandler,
                       public host::DragHandler,
                       public host::EndDragHandler {
public:
    static constexpr float START_SPEED = 5;

    // Scene-set fields.
    float step = 300;
    float slideOffset = 150;
    float speed = START_SPEED;

    // Run-time fields.
    host::Ref<ScrollRectEx> scrollRect;
    bool movementNeeded = false;
    float targetPosition = 0;
    bool turboScroll = false;
    std::function<void(int)> actionOnSnap;
    host::Ref<host::RectTransform> contentRectTransform;

    void OnCreated() override;
    void OnEveryFrame() override;
    void OnBeginDrag(host::PointerEvent& event) override;
    void OnDrag(host::PointerEvent&) override {}
    void OnEndDrag(host::PointerEvent& event) override;

    host::RectTransform* ContentTransform() const { return contentRectTransform.Get(); }
    int VisibleCapasity() const;
    int VisibleLeft() const;
    int VisibleRight() const { return VisibleLeft() + VisibleCapasity() - 1; }
    void ScrollToIndex(int targetIndex);
    void SetTargetByIndex(int targetIndex, float yPos);
    void SetActionOnSnap(std::function<void(int)> action) { actionOnSnap = std::move(action); }
    void CalculateTergetPosition();
    void PerformMovementToATargetPosition();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("step", &ScrollRectSnap::step),
                               Field("slideOffset", &ScrollRectSnap::slideOffset),
                               Field("speed", &ScrollRectSnap::speed));
    }

private:
    float ViewWidth() const;
    void StartMovement();
    float startSpeed = START_SPEED;
};
