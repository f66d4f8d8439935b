/*
 * Moves the offset in two timed halves, 0 to amount and back, one step per frame.
 */
#include "world/walking/LandingBob.h"

#include "host/core/Host.h"
#include "host/core/Math.h"

host::Task LandingBob::Cycle() {
    const float half = duration / 2;
    for (float from : {0.0f, 1.0f}) {
        for (float t = 0; t < half; t += host::Host::Current().DeltaTime()) {
            offset = host::Lerp(from * amount, (1 - from) * amount, t / half);
            co_await host::NextFrame();
        }
    }
    // The loop stops before t reaches half, so the exact zero is set here.
    offset = 0;
}
