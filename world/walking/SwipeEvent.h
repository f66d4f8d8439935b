#pragma once
// A horizontal one-finger swipe as a left or right event. The swipe must begin inside the band
// [swapStartPosition, swapEndPosition] and travel further than swapLength, all given in pixels of a
// 2560-pixel-wide screen and scaled to the real one. A second finger or the finger's end drops the
// swipe. While any of `eventBlockers` is shown, swipes fire nothing.
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"

class SwipeEvent : public host::Behaviour {
public:
    static constexpr float REFERENCE_WIDTH = 2560;

    float swapStartPosition = 0;
    float swapEndPosition = 0;
    float swapLength = 200;
    host::SceneEvent<> rightSwapEvent;
    host::SceneEvent<> leftSwapEvent;
    std::vector<host::Ref<host::Object>> eventBlockers;

    float touchStart = 0;
    bool pressed = false;

    void OnEveryFrame() override;
    void OnDisabled() override { pressed = false; }

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("swapStartPosition", &SwipeEvent::swapStartPosition),
                               Field("swapEndPosition", &SwipeEvent::swapEndPosition),
                               Field("swapLength", &SwipeEvent::swapLength),
                               Field("rightSwapEvent", &SwipeEvent::rightSwapEvent),
                               Field("leftSwapEvent", &SwipeEvent::leftSwapEvent),
                               Field("eventBlockers", &SwipeEvent::eventBlockers));
    }

private:
    // A reference-screen length in pixels of this screen.
    static float Scaled(float value);
    void Fire(host::SceneEvent<>& event) const;
};
