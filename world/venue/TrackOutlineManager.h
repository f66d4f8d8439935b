#pragma once
// The hover outline of the track viewer, beside the track items' controller on the same object:
// an object under the pointer that has renderers takes the standing outline off every item and
// is outlined alone; with nothing under the pointer the standing outline comes back.
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/render/Effects.h"
#include "host/scene/ComponentRegistry.h"

class TrackOutlineManager : public host::Behaviour {
public:
    static constexpr float RAY_LENGTH = 1000;

    host::Ref<host::OutlineEffect> outlinePostEffect;
    std::vector<host::Ref<host::Renderer>> outliners;
    host::Ref<host::Object> selectedObject;

    void OnPhysicsStep() override;

    static constexpr auto Fields() {
        return std::make_tuple(
            host::json::Field("outlinePostEffect", &TrackOutlineManager::outlinePostEffect),
            host::json::Field("selectedObject", &TrackOutlineManager::selectedObject));
    }
};
