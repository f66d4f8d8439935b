/*
 * Switches between the outline of the hovered object and the standing one drawn by
 * TrackItemsController, using selectedObject to remember the hover between physics steps.
 */
#include "world/venue/TrackOutlineManager.h"

#include "host/scene/Camera.h"
#include "world/venue/Outlines.h"
#include "world/venue/TrackItemsController.h"

void TrackOutlineManager::OnPhysicsStep() {
    host::Camera* camera = host::Camera::Main();
    if (!camera || !outlinePostEffect) return;
    auto* items = GetObject().GetComponent<TrackItemsController>();
    host::Object* hit = outlines::UnderPointer(*camera, RAY_LENGTH);
    if (hit) {
        if (hit == selectedObject.Get()) return;
        outlines::OutlineAlone(*outlinePostEffect, *hit, selectedObject, outliners);
        // An object without renderers leaves the standing outline as it is.
        if (!outliners.empty() && items && items->defaultOutline) items->defaultOutline->ClearAllGroups();
    } else if (outlines::ClearSelection(*outlinePostEffect, selectedObject) && items) {
        // ClearSelection is true only in the first step after the pointer leaves, so the standing
        // groups are rebuilt once, not at every empty step.
        items->ResetOutline();
    }
}

HOST_COMPONENT(TrackOutlineManager);
