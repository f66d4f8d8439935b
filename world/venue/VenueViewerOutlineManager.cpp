/*
 * Casts a ray from the assigned camera through the pointer at each physics step, on the flags'
 * layer alone, and compares the hit with selectedObject to decide whether the outline groups need
 * rebuilding.
 */
#include "world/venue/VenueViewerOutlineManager.h"

#include "content/Constants.h"
#include "host/scene/Layers.h"
#include "world/venue/Outlines.h"

void VenueViewerOutlineManager::OnPhysicsStep() {
    if (!cam || !outlinePostEffect) return;
    host::Object* hit =
        outlines::UnderPointer(*cam, RAY_LENGTH, host::Layers::GetMask({Constants::VENUE_FLAGS_LAYER}));
    if (!hit)
        outlines::ClearSelection(*outlinePostEffect, selectedObject);
    else if (hit != selectedObject.Get())
        outlines::OutlineAlone(*outlinePostEffect, *hit, selectedObject, outliners);
}

HOST_COMPONENT(VenueViewerOutlineManager);
