#pragma once
// A generic tap target that raises `onColliderDown`. By default it hears the host's tap on its
// collider, unless the tap is made through the interface. With `raycastDetection` it casts its own
// ray on every press instead, against the layers named in `raycastLayers`, and raises the event
// whatever collider of those layers is hit, over the interface or not.
#include <string>
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"

class ColliderAction : public host::Behaviour {
public:
    static constexpr float RAY_LENGTH = 100;

    bool raycastDetection = false;
    std::vector<std::string> raycastLayers;
    host::SceneEvent<> onColliderDown;

    void OnTap() override;
    void OnEveryFrame() override;

    // Whether any current touch is over an interface element; the mouse pointer is not asked.
    static bool PointerOverUI();

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("raycastDetection", &ColliderAction::raycastDetection),
                               host::json::Field("raycastLayers", &ColliderAction::raycastLayers),
                               host::json::Field("onColliderDown", &ColliderAction::onColliderDown));
    }
};
