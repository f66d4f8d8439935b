/*
 * Scales the turn by frame time to stay independent of frame rate: 90 degrees per second over 0.02
 * seconds turns 1.8 degrees.
 */
#include "world/behaviours/UIRotate.h"

#include "host/core/Host.h"

void UIRotate::OnCreated() {
    rectTransform = GetObject().GetComponent<host::RectTransform>();
}

void UIRotate::OnEveryFrame() {
    if (!rectTransform) return;
    float degrees = rotationSpeed * GetObject().GetHost().DeltaTime();
    rectTransform->GetTransform().Rotate(host::Vector3::Forward(), degrees, host::Space::Self);
}

HOST_COMPONENT(UIRotate);
