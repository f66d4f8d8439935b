/*
 * Looks up the main camera once at start, so a camera that becomes the main one later is not
 * affected.
 */
#include "world/behaviours/PostprocessingDisable.h"

#include "host/render/Effects.h"
#include "host/scene/Camera.h"

void PostprocessingDisable::OnBeforeFirstFrame() {
    host::Camera* camera = host::Camera::Main();
    if (!camera) return;
    if (auto* post = camera->GetObject().GetComponent<host::PostProcessing>()) post->SetEnabled(false);
}

HOST_COMPONENT(PostprocessingDisable);
