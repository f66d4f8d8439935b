/*
 * The mark alone decides: PC hides the object, Mobile keeps it.
 */
#include "world/behaviours/PlatformDisabler.h"

void PlatformDisabler::OnBeforeFirstFrame() {
    if (platform == Platforms::PC) GetObject().SetActive(false);
}

HOST_COMPONENT(PlatformDisabler);
