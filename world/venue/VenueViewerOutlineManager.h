#pragma once
// Outlines the venue flag under the pointer, seen through the venue camera; the outline changes
// only when another flag comes under the pointer, and goes when none is.
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/render/Effects.h"
#include "host/scene/Camera.h"
#include "host/scene/ComponentRegistry.h"

class VenueViewerOutlineManager : public host::Behaviour {
public:
    static constexpr float RAY_LENGTH = 1000;

    host::Ref<host::OutlineEffect> outlinePostEffect;
    host::Ref<host::Camera> cam;
    std::vector<host::Ref<host::Renderer>> outliners;
    host::Ref<host::Object> selectedObject;

    void OnPhysicsStep() override;

    static constexpr auto Fields() {
        return std::make_tuple(
            host::json::Field("outlinePostEffect", &VenueViewerOutlineManager::outlinePostEffect),
            host::json::Field("cam", &VenueViewerOutlineManager::cam),
            host::json::Field("selectedObject", &VenueViewerOutlineManager::selectedObject));
    }
};
