#pragma once
// Sound clips as assets of type "AudioClip": a JSON record {"length": seconds} under
// assets/AudioClip/ of the package or of a bundle. The host plays no sound; the length only says
// how long a clip counts as playing (host/media/AudioSource.h).
#include <memory>
#include <string>
#include <string_view>

#include "host/assets/Asset.h"

namespace host {

class AudioClip : public Asset {
public:
    // Nothing, with a reason in `error`, for data that is not such a record or a length that is
    // negative or not finite.
    static std::shared_ptr<AudioClip> Make(std::string name, std::string_view data,
                                           std::string* error = nullptr);

    float Length() const { return length; }

private:
    AudioClip(std::string name, float length);

    float length;
};

}  // namespace host
