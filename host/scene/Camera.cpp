#include "host/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "host/core/Host.h"
#include "host/core/Screen.h"
#include "host/physics/ColliderTap.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

namespace {

// Half the view's width and height at one unit in front of the camera.
Vector2 HalfView(const Camera& camera) {
    float halfHeight = std::tan(camera.fieldOfView * DEG2RAD / 2);
    float aspect = Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / Screen::Height() : 1.0f;
    return {halfHeight * aspect, halfHeight};
}

}  // namespace

void Camera::OnEnabled() {
    ColliderTap::Attach();
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    Vector2 half = HalfView(*this);
    float width = static_cast<float>(std::max(1, Screen::Width()));
    float height = static_cast<float>(std::max(1, Screen::Height()));
    Vector3 local{(screenPoint.x / width * 2 - 1) * half.x, (screenPoint.y / height * 2 - 1) * half.y, 1};
    const Transform& t = GetTransform();
    Quaternion rotation = t.Rotation();
    return Ray(t.Position() + rotation * (local * nearPlane), rotation * local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    Vector2 half = HalfView(*this);
    // Beside the camera the point has no place on the screen; keep the numbers finite.
    float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
    float x = (local.x / depth / half.x + 1) / 2 * static_cast<float>(Screen::Width());
    float y = (local.y / depth / half.y + 1) / 2 * static_cast<float>(Screen::Height());
    return {x, y, local.z};
}

Camera* Camera::Main() {
    Camera* found = nullptr;
    Host::Current().VisitObjects([&](Object& o) {
        if (found || !o.ActiveInHierarchy() || o.tag != MAIN_TAG) return;
        o.AnyComponent<Camera>([&](Camera& c) {
            if (c.IsEnabled()) found = &c;
            return found != nullptr;
        });
    });
    return found;
}

HOST_COMPONENT(Camera);

}  // namespace host
