#pragma once
// Plays the audio source on its own object when the scene asks.
#include <tuple>

#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"

class AudioSourcePlay : public host::Behaviour {
public:
    void PlayAudio();

    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("PlayAudio", &AudioSourcePlay::PlayAudio));
    }
};
