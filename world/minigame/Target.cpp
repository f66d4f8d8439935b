/*
 * Finds its renderer on creation, hides it on every enabling and shows it when hit.
 */
#include "world/minigame/Target.h"

void Target::OnCreated() {
    meshRenderer = GetObject().GetComponent<host::Renderer>();
}

void Target::OnEnabled() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

void Target::HitTarget() {
    if (meshRenderer) meshRenderer->SetEnabled(true);
}

HOST_COMPONENT(Target);
