/*
 * Keeps one volume in state scoped to the host, limited when it is set.
 */
#include "host/media/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "host/core/HostScoped.h"

namespace host {
namespace {
struct ListenerState {
    float volume = 1;
};
}  // namespace

float AudioListener::Volume() {
    // Without any state yet, the answer is the default, 1.
    const ListenerState* state = HostScoped<ListenerState>::Peek();
    return state ? state->volume : ListenerState{}.volume;
}

void AudioListener::SetVolume(float volume) {
    // std::clamp would let NaN through, as every comparison with it is false.
    if (std::isnan(volume)) return;
    HostScoped<ListenerState>::Get().volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace host
