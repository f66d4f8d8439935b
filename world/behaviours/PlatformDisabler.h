#pragma once
// Keeps its object only on the platform it is marked for: an object marked PC is hidden on the
// phone, before its first frame.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class PlatformDisabler : public host::Behaviour {
public:
    enum class Platforms { PC = 0, Mobile = 1 };

    Platforms platform = Platforms::PC;

    void OnBeforeFirstFrame() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("platform", &PlatformDisabler::platform));
    }
};
