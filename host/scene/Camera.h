#pragma once
// A camera: a perspective view from its object's position along its forward direction (z), y up.
// Screen points are in pixels of host::Screen, origin at the lower left.
#include <string_view>
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ray.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/render/RenderTexture.h"

namespace host {

class Camera : public Behaviour {
public:
    static constexpr std::string_view MAIN_TAG = "MainCamera";

    float fieldOfView = 60;  // vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 1000;
    // What it renders into; none is the screen. Render textures are made at run time, so scenes
    // do not set it.
    Ref<RenderTexture> targetTexture;

    // Cameras are what taps on colliders are seen through (host/physics/ColliderTap.h).
    void OnEnabled() override;

    // From the point on the near plane under `screenPoint`, away from the camera.
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    // x and y in screen pixels; z the depth along the camera's forward direction in world units,
    // zero or below for a point beside or behind the camera (whose x and y mean nothing).
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // The first enabled camera on a shown object tagged "MainCamera", or nothing.
    static Camera* Main();

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("fieldOfView", &Camera::fieldOfView),
                               json::Field("nearPlane", &Camera::nearPlane),
                               json::Field("farPlane", &Camera::farPlane));
    }
};

}  // namespace host
