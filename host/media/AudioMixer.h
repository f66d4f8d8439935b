#pragma once
// Audio mixers as assets of type "AudioMixer": a JSON record {"parameters": {"name": decibels}}
// under assets/AudioMixer/ of the package or of a bundle, naming the parameters the mixer exposes
// with their starting values. A mixer is loaded once, so every reference to it shares its values.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/assets/Asset.h"

namespace host {

class AudioMixer : public Asset {
public:
    // Nothing, with a reason in `error`, for data that is not such a record or a value that is
    // not a finite number.
    static std::shared_ptr<AudioMixer> Make(std::string name, std::string_view data,
                                            std::string* error = nullptr);

    // False, changing nothing, for a name the mixer does not expose or a value that is not finite.
    bool SetFloat(std::string_view parameter, float decibels);
    // False, leaving `decibels` alone, for a name the mixer does not expose.
    bool GetFloat(std::string_view parameter, float& decibels) const;

private:
    AudioMixer(std::string name, std::map<std::string, float, std::less<>> parameters);

    std::map<std::string, float, std::less<>> parameters;
};

using AudioMixerRef = AssetRef<"AudioMixer">;

}  // namespace host
