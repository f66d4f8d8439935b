/*
 * Accumulates frame times and restarts from zero on each enable.
 */
#include "world/behaviours/TimedDisable.h"

#include "host/core/Host.h"

void TimedDisable::OnEnabled() {
    disableTimer = 0;
}

void TimedDisable::OnEveryFrame() {
    disableTimer += GetObject().GetHost().DeltaTime();
    if (disableTimer > disableTime) disableEvent.Invoke();
}

void TimedDisable::OnDisabled() {
    // Disabling just the component leaves the object active, so it is hidden here; an object
    // already inactive needs nothing.
    if (GetObject().ActiveSelf()) GetObject().SetActive(false);
}

HOST_COMPONENT(TimedDisable);
