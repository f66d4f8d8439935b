#pragma once
// Audio sources. Nothing is heard: every play goes into the host's record of plays (object name,
// clip name, once over or not), which tests and the player read and clear. A source that is
// disabled, or whose object is not shown in the hierarchy, plays nothing, as does a clip that is
// not loaded.
#include <string>
#include <tuple>
#include <vector>

#include "host/assets/Asset.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"

namespace host {

struct SoundPlay {
    std::string object;
    std::string clip;
    bool oneShot = false;  // PlayOneShot rather than Play
    bool operator==(const SoundPlay&) const = default;
};

class AudioSource : public Behaviour {
public:
    AudioClipRef clip;
    float volume = 1;

    // Starts `clip` from its beginning.
    void Play();
    // Plays `once` over whatever plays; `clip` and IsPlaying() stay as they were.
    void PlayOneShot(const AudioClipRef& once);
    void Stop();
    // Since the last Play, `clip`'s length has not passed in unscaled time and nothing stopped it.
    bool IsPlaying() const;

    // Hiding or disabling a source silences it.
    void OnDisabled() override { Stop(); }

    // Every play of the current host since the record was last cleared, oldest first.
    static const std::vector<SoundPlay>& Plays();
    static void ClearPlays();

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("clip", &AudioSource::clip),
                               json::Field("volume", &AudioSource::volume));
    }

private:
    bool playing = false;
    double startedAt = 0;
    float length = 0;
};

}  // namespace host
