#pragma once
// Faces the main camera horizontally every frame. Without a main camera when it started it
// cannot face anything, and says so in every frame.
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class LookAtCamera : public host::Behaviour {
public:
    host::Ref<host::Object> target;

    void OnBeforeFirstFrame() override;
    void OnEveryFrame() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("target", &LookAtCamera::target));
    }
};
