#pragma once
// The pointer hover of the menu scene: every physics step a ray from the main camera through the
// pointer outlines the object it hits (one outline group per renderer) and highlights that hall's
// button; a ray that hits nothing clears the outline, unless a hovered button set it.
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/physics/Physics.h"
#include "host/render/Effects.h"
#include "host/render/Renderer.h"
#include "host/scene/ComponentRegistry.h"

class MenuController;

class MenuOutlineManager : public host::Behaviour {
public:
    static constexpr float RAY_LENGTH = 1000;

    // Scene-set fields.
    host::Ref<host::OutlineEffect> outlinePostEffect;

    // Run-time fields.
    std::vector<host::Ref<host::Renderer>> outliners;  // outlined last
    host::Ref<host::Object> selectedObject;            // outlined now
    bool uiOutline = false;                            // the outline was set from a menu button
    host::Ref<MenuController> menuController;

    void OnCreated() override;
    void OnPhysicsStep() override;

    void SetOutline(host::Object& object);
    void SetUIOutline(host::Object* outlineObject);
    void DisableUIOutline() { uiOutline = false; }

    // Every layer but "Ignore Raycast".
    static int DefaultRaycastLayers();

    static constexpr auto Fields() {
        return std::make_tuple(
            host::json::Field("outlinePostEffect", &MenuOutlineManager::outlinePostEffect));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("DisableUIOutline", &MenuOutlineManager::DisableUIOutline));
    }

private:
    // Clears the effect and outlines the shown renderers of `object` and below, one group each.
    void Outline(host::Object& object);
};
