/*
 * Enlarges a button's picture and bolds its title, and tells the menu controller of a highlight.
 * HighlightItem wraps HighlightItemFromHit and adds the controller call when turning on; the inner
 * method makes no such call, so it can be used where the controller should not be called in turn.
 */
#include "ui/shell/UIMEnuSceneItem.h"

#include "host/core/Host.h"
#include "world/menu/MenuController.h"
#include "world/menu/MenuOutlineManager.h"

void UIMEnuSceneItem::OnCreated() {
    host::Host& host = GetObject().GetHost();
    menuController = host.FindObjectOfType<MenuController>();
    outlineManager = host.FindObjectOfType<MenuOutlineManager>();
}

void UIMEnuSceneItem::HighlightItemFromHit(bool enabled) {
    float scale = enabled ? HIGHLIGHT_SCALE : 1.0f;
    // Sets the scale outright, so repeated calls do not add up: 1.3 when on, 1.0 when off.
    if (targetImage) targetImage->GetObject().GetTransform().localScale = {scale, scale, scale};
    if (titleText) titleText->bold = enabled;
    if (!enabled && outlineManager) outlineManager->DisableUIOutline();
}

void UIMEnuSceneItem::HighlightItem(bool enabled) {
    HighlightItemFromHit(enabled);
    if (enabled && menuController) menuController->HighlightObject(this);
}

void UIMEnuSceneItem::PrintState(std::string& out) const {
    if (targetImage) {
        out += " pictureScale=";
        host::scene::detail::PrintFloat(out, targetImage->GetObject().GetTransform().localScale.x);
    }
    if (titleText) out += std::string(" titleBold=") + (titleText->bold ? "true" : "false");
}

HOST_COMPONENT(UIMEnuSceneItem);
