#include "world/walking/MobileInput.h"

#include "host/core/Input.h"
#include "host/core/Screen.h"
#include "world/exhibits/InterfaceTouch.h"
#include "world/halls/Seams.h"

void MobileInput::OnCreated() {
    movementTouch = TouchStatus(leftControl.Get(), leftCenter.Get());
    lookTouch = TouchStatus(rightControl.Get(), rightCenter.Get());
}

bool MobileInput::TouchesHeldByInterface() {
    return AnyTouchOverInterface() && !(Seams::tutorialActive && Seams::tutorialActive());
}

void MobileInput::OnEveryFrame() {
    const bool held = TouchesHeldByInterface();
    const float middle = static_cast<float>(host::Screen::Width() / 2);
    bool movementFed = false, lookFed = false;
    for (const host::Touch& touch : host::Input::Touches()) {
        // A finger that went down in the hall and came up on a panel (the tap opened it) still
        // ends its pad, or the pad would stay on the screen and walk on.
        const bool ending =
            touch.phase == host::TouchPhase::Ended || touch.phase == host::TouchPhase::Canceled;
        if (held && !ending) continue;
        if (touch.position.x < middle) {
            if (!movementFed) movementTouch.ProsessInput(touch);
            movementFed = true;
        } else {
            if (!lookFed) lookTouch.ProsessInput(touch);
            lookFed = true;
        }
    }
}

void MobileInput::OnDisabled() {
    host::Touch lifted;
    lifted.phase = host::TouchPhase::Canceled;
    movementTouch.ProsessInput(lifted);
    lookTouch.ProsessInput(lifted);
}

HOST_COMPONENT(MobileInput);
