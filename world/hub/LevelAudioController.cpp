/*
 * Sets two exposed mixer parameters, one for muting the sound effects and one for the hall's
 * reverb. The first controller created owns both the instance handle and the Seams entry.
 */
#include "world/hub/LevelAudioController.h"

#include <string>

#include "host/core/Log.h"
#include "world/halls/Seams.h"

void LevelAudioController::OnCreated() {
    // A second controller destroys its own object and leaves isInstance false, so its OnDestroyed
    // keeps the first one's handle and Seams entry intact.
    if (instance && instance.Get() != this) {
        host::Destroy(&GetObject());
        return;
    }
    instance = this;
    isInstance = true;
    host::Ref<LevelAudioController> self = this;
    Seams::enableReverb = [self](bool enabled) {
        if (self) self->EnableReverb(enabled);
    };
}

void LevelAudioController::OnDestroyed() {
    // The handle already reads empty while this is destroyed, so it cannot tell who it was.
    if (!isInstance) return;
    instance.Reset();
    Seams::enableReverb = nullptr;
}

void LevelAudioController::Mute(bool enabled) {
    // The sense is inverted against EnableReverb: true gives -80 here, but 0 there.
    Set(SFX_VOLUME, enabled ? SILENT_DB : FULL_DB);
}

void LevelAudioController::EnableReverb(bool enabled) {
    Set(REVERB, enabled ? FULL_DB : SILENT_DB);
}

void LevelAudioController::Set(const char* parameter, float decibels) {
    auto* mixer = audioMixer.Get<host::AudioMixer>();
    if (!mixer) {
        host::log::Warning(std::string("LevelAudioController has no audio mixer to set ") + parameter);
        return;
    }
    if (!mixer->SetFloat(parameter, decibels))
        host::log::Warning(std::string("The audio mixer ") + mixer->Name() + " does not expose " + parameter);
}

HOST_COMPONENT(LevelAudioController);
