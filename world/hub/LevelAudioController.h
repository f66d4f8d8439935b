/*
 * Holds the mixer and the two levels its parameters are switched between, with one live controller
 * reachable through the static handle.
 */
#pragma once
// The hall's audio mixer: the sound-effect volume (muted while a video plays) and the reverb of
// halls that have one.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/media/AudioMixer.h"
#include "host/scene/ComponentRegistry.h"

class LevelAudioController : public host::Behaviour {
public:
    static inline host::Ref<LevelAudioController> instance;

    static constexpr const char* SFX_VOLUME = "SFXVolume";
    static constexpr const char* REVERB = "ReverbWet";
    // On the usual amplitude scale -80 dB is a factor of 10^(-80/20) = 0.0001, practically
    // inaudible, while 0 dB leaves the signal unchanged.
    static constexpr float SILENT_DB = -80;
    static constexpr float FULL_DB = 0;

    host::AudioMixerRef audioMixer;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("audioMixer", &LevelAudioController::audioMixer));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("Mute", &LevelAudioController::Mute),
                               host::Operation("EnableReverb", &LevelAudioController::EnableReverb));
    }

    void OnCreated() override;
    void OnDestroyed() override;

    void Mute(bool enabled);
    void EnableReverb(bool enabled);

private:
    // True only for the controller that took the handle; OnDestroyed relies on it to decide
    // whether there is anything to give up.
    bool isInstance = false;
    void Set(const char* parameter, float decibels);
};
