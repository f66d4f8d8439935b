#pragma once
// One row of the scene loader's scene table: a hall and its settings.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "host/assets/Asset.h"
#include "host/formats/Json.h"

struct SceneInfo {
    int32_t id = 0;  // the hall's SceneIds value
    std::string sceneName;
    std::string fullName;  // for people reading the scene data
    bool snowing = false;
    bool reverb = false;
    std::vector<host::AudioClipRef> stepSounds;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("id", &SceneInfo::id),
                               host::json::Field("sceneName", &SceneInfo::sceneName),
                               host::json::Field("fullName", &SceneInfo::fullName),
                               host::json::Field("snowing", &SceneInfo::snowing),
                               host::json::Field("reverb", &SceneInfo::reverb),
                               host::json::Field("stepSounds", &SceneInfo::stepSounds));
    }
};
