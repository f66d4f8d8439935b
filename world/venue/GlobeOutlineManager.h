#pragma once
// Outlines the hall's venue globe while the pointer is over it, seen through the main camera on
// the globe's layer. Without a scene-set outline effect it waits, frame by frame, for one to exist.
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/render/Effects.h"
#include "host/scene/ComponentRegistry.h"

class GlobeOutlineManager : public host::Behaviour {
public:
    static constexpr float RAY_LENGTH = 100;

    host::Ref<host::Object> highlightTarget;
    host::Ref<host::OutlineEffect> outlinePostEffect;
    std::vector<host::Ref<host::Renderer>> outliners;
    host::Ref<host::Object> selectedObject;

    void OnBeforeFirstFrame() override;
    void OnPhysicsStep() override;

    static constexpr auto Fields() {
        return std::make_tuple(
            host::json::Field("highlightTarget", &GlobeOutlineManager::highlightTarget),
            host::json::Field("outlinePostEffect", &GlobeOutlineManager::outlinePostEffect),
            host::json::Field("selectedObject", &GlobeOutlineManager::selectedObject));
    }

private:
    host::Task FindOutlineEffect();
};
