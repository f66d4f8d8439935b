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
    if (TouchesHeldByInterface()) return;
    const float middle = static_cast<float>(host::Screen::Width() / 2);
    bool movementFed = false, lookFed = false;
    for (const host::Touch& touch : host::Input::Touches()) {
        if (touch.position.x < middle) {
            if (!movementFed) movementTouch.ProsessInput(touch);
            movementFed = true;
        } else {
            if (!lookFed) lookTouch.ProsessInput(touch);
            lookFed = true;
        }
    }
}

HOST_COMPONENT(MobileInput);
