#pragma once
// The player's two touch pads: a finger in the left half of the screen drives the movement
// joystick, one in the right half turns the view. Each frame every status gets at most the first
// touch found in its half, by where the touch is now, not by finger: a finger that slides over the
// middle leaves its old half alone, which keeps its last state until a touch of that half ends.
// While a touch is over the interface no touch is fed at all, unless the first-run tutorial shows.
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/RectTransform.h"
#include "world/walking/TouchStatus.h"

class MobileInput : public host::Behaviour {
public:
    host::Ref<host::RectTransform> leftControl;   // movement joystick base
    host::Ref<host::RectTransform> leftCenter;    // and its knob
    host::Ref<host::RectTransform> rightControl;  // look pad base
    host::Ref<host::RectTransform> rightCenter;   // and its knob

    TouchStatus movementTouch{nullptr, nullptr};
    TouchStatus lookTouch{nullptr, nullptr};

    void OnCreated() override;
    void OnEveryFrame() override;
    // Switched off with a finger down (the player hidden by the venue view), it ends both pads:
    // their finger's lift would never reach it.
    void OnDisabled() override;

    host::Vector2 GetMovementOffset() const { return movementTouch.GetOffsetMovement(); }
    host::Vector2 GetLookDelta() { return lookTouch.GetDeltaMovement(); }

    // A touch is over the interface and no tutorial shows: the world leaves touches alone.
    static bool TouchesHeldByInterface();

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("leftControl", &MobileInput::leftControl),
                               host::json::Field("leftCenter", &MobileInput::leftCenter),
                               host::json::Field("rightControl", &MobileInput::rightControl),
                               host::json::Field("rightCenter", &MobileInput::rightCenter));
    }
};
