#pragma once
// Keeps its object at an offset from the player, looking the player up by tag once a frame until
// one exists.
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class FollowPlayer : public host::Behaviour {
public:
    host::Vector3 offset;
    host::Ref<host::Object> player;

    void OnEveryFrame() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("offset", &FollowPlayer::offset),
                               host::json::Field("player", &FollowPlayer::player));
    }
};
