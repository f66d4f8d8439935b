/*
 * Switches a tab's underline and label colour together; either may be unset.
 */
#include "ui/shell/UIButtonColorChange.h"

void UIButtonColorChange::SetLook(bool enabled) {
    if (lineObject) lineObject->SetActive(!enabled);
    if (text) text->color = enabled ? activeColor : inactiveColor;
}

HOST_COMPONENT(UIButtonColorChange);
