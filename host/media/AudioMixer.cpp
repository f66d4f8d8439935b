/*
 * Builds a mixer from a JSON record and then serves its parameters by name. Make fixes the set of
 * names: SetFloat changes the value of a known name but adds none, so a misspelt name fails
 * instead of creating a parameter. Loading is all or nothing, as one bad value refuses the whole
 * mixer.
 */
#include "host/media/AudioMixer.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace host {

AudioMixer::AudioMixer(std::string name, std::map<std::string, float, std::less<>> values)
    : Asset(std::string(AudioMixerRef::TYPE_NAME), std::move(name)), parameters(std::move(values)) {}

std::shared_ptr<AudioMixer> AudioMixer::Make(std::string name, std::string_view data, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return nullptr;
    };
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    auto read = nlohmann::json::parse(data, nullptr, false);
    if (!read.is_object()) return fail("not a JSON object");
    std::map<std::string, float, std::less<>> values;
    // A record without "parameters" is valid and makes a mixer that exposes nothing.
    if (auto found = read.find("parameters"); found != read.end()) {
        if (!found->is_object()) return fail("its parameters are not a record of names and decibels");
        for (auto& [key, value] : found->items()) {
            if (!value.is_number() || !std::isfinite(value.get<double>()))
                return fail("a parameter's value is not a number of decibels");
            values[key] = value.get<float>();
        }
    }
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name), std::move(values)));
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    // The map's std::less<> compares a string_view with the keys directly, without building a
    // string.
    auto found = parameters.find(parameter);
    if (found == parameters.end() || !std::isfinite(decibels)) return false;
    found->second = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    auto found = parameters.find(parameter);
    if (found == parameters.end()) return false;
    // Written only once the name is found, so a caller's default survives a failed lookup.
    decibels = found->second;
    return true;
}

namespace {
[[maybe_unused]] const bool REGISTERED = [] {
    AssetTypes::Register(std::string(AudioMixerRef::TYPE_NAME), [](std::string name, std::string data) {
        return std::shared_ptr<Asset>(AudioMixer::Make(std::move(name), data));
    });
    return true;
}();
}  // namespace

}  // namespace host
