/*
 * Looks the source up on each call; without one nothing plays.
 */
#include "world/behaviours/AudioSourcePlay.h"

#include "host/media/AudioSource.h"

void AudioSourcePlay::PlayAudio() {
    if (auto* source = GetObject().GetComponent<host::AudioSource>()) source->Play();
}

HOST_COMPONENT(AudioSourcePlay);
