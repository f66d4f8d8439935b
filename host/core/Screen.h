#pragma once
// The screen the app is shown on, in pixels: one size for the player, the cameras, the interface and
// the test helpers, set with the host (HostSettings).
#include "host/core/Host.h"

namespace host {

struct Screen {
    static int Width() { return Host::Current().Settings().screenWidth; }
    static int Height() { return Host::Current().Settings().screenHeight; }
};

}  // namespace host
