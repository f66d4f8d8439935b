#include "host/ui/Button.h"

#include "host/scene/ComponentRegistry.h"

namespace host {

void Button::OnPointerClick(PointerEvent&) {
    Press();
}

void Button::Press() {
    if (!interactable || !IsActiveAndEnabled()) return;
    onClick.InvokeFor(*this);
}

HOST_COMPONENT(Button);

}  // namespace host
