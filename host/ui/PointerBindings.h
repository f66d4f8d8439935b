#pragma once
// Pointer events bound in scene data: each of enter, exit, down, up and click raises its own
// scene-bound event (a menu button's hover, say), while the behaviour is enabled and shown.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/SceneEvent.h"
#include "host/ui/PointerEvents.h"

namespace host {

class PointerBindings : public Behaviour,
                        public PointerEnterHandler,
                        public PointerExitHandler,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerClickHandler {
public:
    SceneEvent<> onEnter;
    SceneEvent<> onExit;
    SceneEvent<> onDown;
    SceneEvent<> onUp;
    SceneEvent<> onClick;

    void OnPointerEnter(PointerEvent&) override { onEnter.InvokeFor(*this); }
    void OnPointerExit(PointerEvent&) override { onExit.InvokeFor(*this); }
    void OnPointerDown(PointerEvent&) override { onDown.InvokeFor(*this); }
    void OnPointerUp(PointerEvent&) override { onUp.InvokeFor(*this); }
    void OnPointerClick(PointerEvent&) override { onClick.InvokeFor(*this); }

    static constexpr auto Fields() {
        return std::make_tuple(
            json::Field("onEnter", &PointerBindings::onEnter),
            json::Field("onExit", &PointerBindings::onExit), json::Field("onDown", &PointerBindings::onDown),
            json::Field("onUp", &PointerBindings::onUp), json::Field("onClick", &PointerBindings::onClick));
    }
};

}  // namespace host
