/*
 * Pointer clicks go through Press, so they obey the same checks as code.
 */
#include "host/Button.h"

#include "host/Listeners.h"

namespace host {

void Button::OnPointerClick(PointerEvent&) {
    Press();
}

void Button::Press() {
    if (!interactable || !IsActiveAndEnabled()) return;
    CallListeners(onClick, *this);
}

}  // namespace host
