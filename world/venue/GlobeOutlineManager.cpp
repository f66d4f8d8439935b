/*
 * Casts a ray from the main camera through the pointer at each physics step and outlines the hit
 * object only if it is highlightTarget. A task started before the first frame supplies the outline
 * effect; until then the step does nothing.
 */
#include "world/venue/GlobeOutlineManager.h"

#include "content/Constants.h"
#include "host/core/Host.h"
#include "host/scene/Camera.h"
#include "host/scene/Layers.h"
#include "world/venue/Outlines.h"

void GlobeOutlineManager::OnBeforeFirstFrame() {
    host::Task find = FindOutlineEffect();
    StartTask("FindOutlineEffect", std::move(find));
}

host::Task GlobeOutlineManager::FindOutlineEffect() {
    // An effect set beforehand ends the task at once; otherwise the search repeats once a frame.
    while (!outlinePostEffect) {
        outlinePostEffect = GetObject().GetHost().FindObjectOfType<host::OutlineEffect>();
        if (!outlinePostEffect) co_await host::NextFrame();
    }
}

void GlobeOutlineManager::OnPhysicsStep() {
    host::Camera* camera = host::Camera::Main();
    if (!outlinePostEffect || !camera) return;
    host::Object* hit =
        outlines::UnderPointer(*camera, RAY_LENGTH, host::Layers::GetMask({Constants::GLOBE_LAYER}));
    // Renewed at every step while the pointer stays on the globe.
    if (hit && hit == highlightTarget.Get())
        outlines::OutlineAlone(*outlinePostEffect, *hit, selectedObject, outliners);
    else
        outlines::ClearSelection(*outlinePostEffect, selectedObject);
}

HOST_COMPONENT(GlobeOutlineManager);
