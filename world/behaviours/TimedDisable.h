#pragma once
// Raises its event once `disableTime` has passed since it was enabled, in every frame from then
// on while it stays enabled; disabled, it hides its object.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"

class TimedDisable : public host::Behaviour {
public:
    float disableTime = 3;  // seconds
    host::SceneEvent<> disableEvent;
    float disableTimer = 0;

    void OnEnabled() override;
    void OnEveryFrame() override;
    void OnDisabled() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("disableTime", &TimedDisable::disableTime),
                               host::json::Field("disableEvent", &TimedDisable::disableEvent));
    }
};
