/*
 * Casts a ray from the main camera through the pointer on every physics step and keeps the object
 * it hits outlined, titled and highlighted. A new hit replaces the selection and a miss clears it.
 * An outline requested by the interface uses the same selection, but raises a flag that makes
 * misses leave it alone.
 */
#include "world/MenuOutlineManager.h"

#include "host/core/Host.h"
#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/scene/Camera.h"
#include "host/scene/Layers.h"
#include "world/MenuController.h"

void MenuOutlineManager::OnCreated() {
    menuController = GetObject().GetHost().FindObjectOfType<MenuController>();
}

// Takes one bit out of the full mask: index 2 clears the bit of value 4. An unknown layer is
// negative and cannot be shifted by, so the full mask is used.
int MenuOutlineManager::DefaultRaycastLayers() {
    int ignore = host::Layers::NameToLayer("Ignore Raycast");
    return ignore < 0 ? host::Physics::ALL_LAYERS : host::Physics::ALL_LAYERS & ~(1 << ignore);
}

void MenuOutlineManager::OnPhysicsStep() {
    host::Camera* camera = host::Camera::Main();
    if (!camera) {
        host::log::Warning("MenuOutlineManager on " + GetObject().name + " finds no main camera");
        return;
    }
    auto hit = host::Physics::Raycast(camera->ScreenPointToRay(host::Input::PointerPosition()), RAY_LENGTH,
                                      DefaultRaycastLayers());
    if (hit) {
        // The object already selected is skipped, so its outline and title are not rebuilt on
        // every step.
        if (&hit->collider->GetObject() != selectedObject.Get()) SetOutline(*hit);
        return;
    }
    if (!selectedObject || uiOutline) return;
    selectedObject.Reset();
    if (outlinePostEffect) outlinePostEffect->ClearAllGroups();
    if (menuController) {
        menuController->DisableTitleText();
        menuController->DisableHighlight();
    }
}

void MenuOutlineManager::SetOutline(const host::RaycastHit& hit) {
    host::Object& object = hit.collider->GetObject();
    Outline(object);
    if (!menuController) return;
    menuController->PlaceTitleText(&object);
    menuController->HighlightButton(&object);
}

// The flag is raised even for a null object, which then keeps the current selection through
// misses.
void MenuOutlineManager::SetUIOutline(host::Object* outlineObject) {
    uiOutline = true;
    if (!outlineObject) return;
    Outline(*outlineObject);
    if (menuController) menuController->PlaceTitleText(outlineObject);
}

void MenuOutlineManager::Outline(host::Object& object) {
    selectedObject = &object;
    // The old groups go first, so only one object is outlined at a time; each renderer below it
    // then gets its own group.
    if (outlinePostEffect) outlinePostEffect->ClearAllGroups();
    outliners.clear();
    for (host::Renderer* renderer : object.GetComponentsInChildren<host::Renderer>()) {
        outliners.emplace_back(renderer);
        if (outlinePostEffect) outlinePostEffect->AddGroup({renderer});
    }
}

HOST_COMPONENT(MenuOutlineManager);
