/*
 * Turns a JSON record into a clip that carries a name and a checked length. A registration during
 * static initialisation ties Make to the clip's type name, so nothing here has to be called to set
 * it up.
 */
#include "host/media/AudioClip.h"

#include <cmath>
#include <tuple>

#include "host/formats/Json.h"

namespace host {
namespace {

struct ClipData {
    float length = 0;

    static constexpr auto Fields() { return std::make_tuple(json::Field("length", &ClipData::length)); }
};

}  // namespace

AudioClip::AudioClip(std::string name, float seconds)
    : Asset(std::string(AudioClipRef::TYPE_NAME), std::move(name)), length(seconds) {}

std::shared_ptr<AudioClip> AudioClip::Make(std::string name, std::string_view data, std::string* error) {
    ClipData read;
    if (!json::Read(data, read)) {
        if (error) *error = "not a JSON object";
        return nullptr;
    }
    // Zero is accepted; NaN needs the isfinite test, since it would pass `< 0`.
    if (!std::isfinite(read.length) || read.length < 0) {
        if (error) *error = "its length is not a number of seconds";
        return nullptr;
    }
    // The constructor is private, so make_shared could not call it.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), read.length));
}

namespace {
[[maybe_unused]] const bool REGISTERED = [] {
    AssetTypes::Register(std::string(AudioClipRef::TYPE_NAME), [](std::string name, std::string data) {
        // No `error` is passed, so a failed load gives a null asset without its reason.
        return std::shared_ptr<Asset>(AudioClip::Make(std::move(name), data));
    });
    return true;
}();
}  // namespace

}  // namespace host
