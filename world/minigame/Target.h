#pragma once
// A target of the shooting range (its object tagged "Target", with a collider). Its renderer is
// the look of a hit target: hidden whenever the target is shown, shown by every hit.
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/render/Renderer.h"
#include "host/scene/ComponentRegistry.h"

class Target : public host::Behaviour {
public:
    int targetIndex = 0;  // which of the game's targets it is
    host::Ref<host::Renderer> meshRenderer;

    void OnCreated() override;
    void OnEnabled() override;

    void HitTarget();

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("targetIndex", &Target::targetIndex));
    }
};
