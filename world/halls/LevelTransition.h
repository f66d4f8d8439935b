#pragma once
// A level exit: a trigger volume that offers the visitor another scene. A collider tagged
// "LevelTransition" entering the volume shows the scene loader's confirmation panel; leaving it
// hides the panel again. Other colliders are ignored.
#include <string>
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/physics/Collider.h"
#include "host/scene/ComponentRegistry.h"

class LevelTransition : public host::Behaviour {
public:
    std::string levelToTransit;  // the scene offered

    void OnTriggerEnter(host::Collider& other) override;
    void OnTriggerExit(host::Collider& other) override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("levelToTransit", &LevelTransition::levelToTransit));
    }
};
