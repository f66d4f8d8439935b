/*
 * Runs the tutorial as a small state machine. Enabling the object enters the mobile step directly,
 * while the chain of movement keys, rotation keys and look starts when SetTutorialState is given
 * one of those steps. Each frame tests the current step: the key steps lead on to the next one,
 * and the look and mobile steps add up pointer travel until a shared check switches the object
 * off. The step, the last pointer position and the travelled distance are the state they share.
 */
#include "ui/shell/UITutorial.h"

#include "world/halls/Seams.h"

namespace {

// Depth is fixed at 0, so distances between two results measure travel on the screen alone.
host::Vector3 PointerPosition() {
    host::Vector2 p = host::Input::PointerPosition();
    return {p.x, p.y, 0};
}

void ShowPanel(const host::Ref<host::Object>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

}  // namespace

void UITutorial::OnCreated() {
    if (instance && instance.Get() != this) {
        host::Destroy(&GetObject());
        // Returning here leaves instance and the seam with the tutorial that came first.
        return;
    }
    instance = this;
    // Reads through the handle, so a destroyed tutorial reads as not active at once.
    Seams::tutorialActive = [] { return instance && instance->tutorialActive; };
}

void UITutorial::OnDestroyed() {
    // Another tutorial may have taken over already; only an empty instance leaves the seam empty.
    if (!instance) Seams::tutorialActive = nullptr;
}

void UITutorial::OnEnabled() {
    tutorialActive = true;
    SetTutorialState(TutorialState::MOBILE_TUTORIAL);
}

void UITutorial::OnDisabled() {
    tutorialActive = false;
}

// Entering a step also clears what that step measures, key flags or travelled distance, so a step
// can be entered again and starts from nothing.
void UITutorial::SetTutorialState(TutorialState newState) {
    tutorialState = newState;
    switch (newState) {
        case TutorialState::MOVEMENT_TUTORIAL:
            ShowPanel(movementPanel, true);
            ShowPanel(rotationPanel, false);
            ShowPanel(mouselookPanel, false);
            ResetKeys(movementKeys);
            break;
        case TutorialState::ROTATION_TUTORIAL:
            ShowPanel(movementPanel, false);
            ShowPanel(rotationPanel, true);
            ShowPanel(mouselookPanel, false);
            ResetKeys(rotationKeys);
            break;
        case TutorialState::MOUSELOOK_TUTORIAL:
            ShowPanel(movementPanel, false);
            ShowPanel(rotationPanel, false);
            ShowPanel(mouselookPanel, true);
            oldMousePosition = PointerPosition();
            mouseMovement = 0;
            break;
        case TutorialState::MOBILE_TUTORIAL:
            // A finger already down when the step starts must not count the way from wherever
            // the last step left the pointer.
            oldMousePosition = PointerPosition();
            mouseMovement = 0;
            ShowPanel(mobilePanel, true);
            break;
        default:
            break;
    }
}

void UITutorial::ResetKeys(std::vector<TutorialKey>& keys) const {
    for (TutorialKey& key : keys) {
        key.keyPressed = false;
        if (key.keyImage) key.keyImage->color = inactiveColor;
    }
}

// A key counts once it is released, in whatever order, and stays counted until ResetKeys. The loop
// has no early exit, because every key's colour must be kept up to date even when an earlier key
// is still missing. An empty list returns true, so its step passes on the first frame.
bool UITutorial::UpdateKeys(std::vector<TutorialKey>& keys) const {
    bool allPressed = true;
    for (TutorialKey& key : keys) {
        if (host::Input::GetKeyDown(key.keyCode) && key.keyImage) key.keyImage->color = activeColor;
        if (host::Input::GetKeyUp(key.keyCode)) {
            if (key.keyImage) key.keyImage->color = inactiveColor;
            key.keyPressed = true;
        }
        allPressed = allPressed && key.keyPressed;
    }
    return allPressed;
}

void UITutorial::CloseWhenMovedEnough() {
    // Travel is the length of the path, not the distance from the start: 300 pixels right and 300
    // back make 600 and close the tutorial.
    if (mouseMovement > MOUSE_TUTORIAL_MOVEMENT) GetObject().SetActive(false);
}

void UITutorial::OnEveryFrame() {
    switch (tutorialState) {
        case TutorialState::MOVEMENT_TUTORIAL:
            if (UpdateKeys(movementKeys)) SetTutorialState(TutorialState::ROTATION_TUTORIAL);
            break;
        case TutorialState::ROTATION_TUTORIAL:
            if (UpdateKeys(rotationKeys)) SetTutorialState(TutorialState::MOUSELOOK_TUTORIAL);
            break;
        case TutorialState::MOUSELOOK_TUTORIAL: {
            host::Vector3 now = PointerPosition();
            // Distance is added only while the pointer is held, but the old position follows in
            // every frame; otherwise the next press would count the way the pointer moved
            // unpressed.
            if (host::Input::GetPointer()) mouseMovement += host::Vector3::Distance(oldMousePosition, now);
            oldMousePosition = now;
            CloseWhenMovedEnough();
            break;
        }
        case TutorialState::MOBILE_TUTORIAL:
            if (host::Input::TouchCount() == 0) break;
            if (host::Input::GetTouch(0).phase == host::TouchPhase::Began) {
                host::Vector2 p = host::Input::GetTouch(0).position;
                // A new touch sets the starting point without adding distance, so the jump from
                // where the last finger lifted is not counted.
                oldMousePosition = {p.x, p.y, 0};
            } else {
                host::Vector3 now = PointerPosition();
                mouseMovement += host::Vector3::Distance(oldMousePosition, now);
                oldMousePosition = now;
            }
            CloseWhenMovedEnough();
            break;
        default:
            break;
    }
}

HOST_COMPONENT(UITutorial);
