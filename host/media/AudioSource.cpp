/*
 * Simulates playback by keeping a start time and a length, and writes each accepted play into a
 * record scoped to the host. Nothing runs when a clip ends: IsPlaying works it out from the clock
 * when asked.
 */
#include "host/media/AudioSource.h"

#include "host/core/Host.h"
#include "host/core/HostScoped.h"
#include "host/media/AudioClip.h"
#include "host/scene/ComponentRegistry.h"

namespace host {
namespace {

struct PlayRecord {
    std::vector<SoundPlay> plays;
};

void Record(const AudioSource& source, const AudioClip& clip, bool oneShot) {
    HostScoped<PlayRecord>::Get().plays.push_back({source.GetObject().name, clip.Name(), oneShot});
}

}  // namespace

void AudioSource::Play() {
    const AudioClip* played = clip.Get<AudioClip>();
    if (!played || !IsActiveAndEnabled()) return;
    playing = true;
    startedAt = Host::Current().UnscaledTimeSinceStart();
    // Copied here, so assigning another `clip` later does not change how long this play lasts.
    length = played->Length();
    Record(*this, *played, false);
}

void AudioSource::PlayOneShot(const AudioClipRef& once) {
    const AudioClip* played = once.Get<AudioClip>();
    if (!played || !IsActiveAndEnabled()) return;
    Record(*this, *played, true);
}

void AudioSource::Stop() {
    playing = false;
}

bool AudioSource::IsPlaying() const {
    // A 2 second clip started at 10 plays at 11.9 but not at 12; one of length 0 is recorded yet
    // never counts as playing.
    return playing && Host::Current().UnscaledTimeSinceStart() - startedAt < length;
}

const std::vector<SoundPlay>& AudioSource::Plays() {
    // This is the live record, not a copy: later plays and ClearPlays change what the caller sees.
    return HostScoped<PlayRecord>::Get().plays;
}

void AudioSource::ClearPlays() {
    HostScoped<PlayRecord>::Get().plays.clear();
}

HOST_COMPONENT(AudioSource);

}  // namespace host
