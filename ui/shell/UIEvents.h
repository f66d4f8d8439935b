#pragma once
// Raises scene-bound events at four moments of its life: when created, before its first frame,
// whenever its object is shown and whenever it is hidden.
#include <tuple>

#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"

class UIEvents : public host::Behaviour {
public:
    host::SceneEvent<> createdEvent;
    host::SceneEvent<> firstFrameEvent;
    host::SceneEvent<> shownEvent;
    host::SceneEvent<> hiddenEvent;

    void OnCreated() override { createdEvent.InvokeFor(*this); }
    void OnBeforeFirstFrame() override { firstFrameEvent.InvokeFor(*this); }
    void OnEnabled() override { shownEvent.InvokeFor(*this); }
    void OnDisabled() override { hiddenEvent.InvokeFor(*this); }

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("createdEvent", &UIEvents::createdEvent),
                               Field("firstFrameEvent", &UIEvents::firstFrameEvent),
                               Field("shownEvent", &UIEvents::shownEvent),
                               Field("hiddenEvent", &UIEvents::hiddenEvent));
    }
};
