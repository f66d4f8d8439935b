/*
 * Hands the tab's kind to the exhibit panel on a press and recolours the tab; references left
 * unset are skipped.
 */
#include "ui/exhibit/UIMediaCategorySwitch.h"

void UIMediaCategorySwitch::SetMediaFilter() {
    if (exhibitPanel) exhibitPanel->SetMediaFilter(filterType);
}

void UIMediaCategorySwitch::SetEnabled(bool enabled) {
    if (lineObject) lineObject->SetActive(!enabled);
    if (text) text->color = enabled ? activeColor : inactiveColor;
}

HOST_COMPONENT(UIMediaCategorySwitch);
