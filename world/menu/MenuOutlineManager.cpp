/*
 * Turns the pointer's ray hit into an outline and a highlighted button, acting on a hit only when
 * the object changes. OnPhysicsStep goes through SetOutline to the menu controller; SetUIOutline
 * comes the other way, from a hovered button, and does not call back into HighlightButton.
 */
#include "world/menu/MenuOutlineManager.h"

#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/scene/Camera.h"
#include "host/scene/Layers.h"
#include "world/menu/MenuController.h"
#include "world/venue/Outlines.h"

void MenuOutlineManager::OnCreated() {
    menuController = GetObject().GetHost().FindObjectOfType<MenuController>();
}

int MenuOutlineManager::DefaultRaycastLayers() {
    int ignore = host::Layers::NameToLayer("Ignore Raycast");
    // A missing layer gives a negative index, which must not be used as a shift count. An index of
    // 2, for example, takes the bit 1 << 2 = 4 out of the mask.
    return ignore < 0 ? host::Physics::ALL_LAYERS : host::Physics::ALL_LAYERS & ~(1 << ignore);
}

void MenuOutlineManager::OnPhysicsStep() {
    host::Camera* camera = host::Camera::Main();
    if (!camera) {
        host::log::Warning("MenuOutlineManager on " + GetObject().name + " finds no main camera");
        return;
    }
    if (host::Object* hit = outlines::UnderPointer(*camera, RAY_LENGTH, DefaultRaycastLayers())) {
        if (hit != selectedObject.Get()) SetOutline(*hit);
        return;
    }
    // Repeated misses stop here once the selection is empty, so the clearing below runs once per
    // lost object.
    if (!selectedObject || uiOutline) return;
    selectedObject.Reset();
    if (outlinePostEffect) outlinePostEffect->ClearAllGroups();
    if (menuController) {
        menuController->DisableTitleText();
        menuController->DisableHighlight();
    }
}

void MenuOutlineManager::SetOutline(host::Object& object) {
    Outline(object);
    if (!menuController) return;
    menuController->PlaceTitleText(&object);
    menuController->HighlightButton(&object);
}

void MenuOutlineManager::SetUIOutline(host::Object* outlineObject) {
    // Set even for a null object, so a ray that misses then leaves the present outline alone.
    uiOutline = true;
    if (!outlineObject) return;
    Outline(*outlineObject);
    if (menuController) menuController->PlaceTitleText(outlineObject);
}

void MenuOutlineManager::Outline(host::Object& object) {
    if (outlinePostEffect)
        return outlines::OutlineAlone(*outlinePostEffect, object, selectedObject, outliners);
    // Without an effect the selection is still tracked, because OnPhysicsStep compares against it.
    selectedObject = &object;
    outliners.clear();
    for (host::Renderer* renderer : outlines::ActiveRenderers(object)) outliners.emplace_back(renderer);
}

HOST_COMPONENT(MenuOutlineManager);
