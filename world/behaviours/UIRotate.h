#pragma once
// A spinner: turns its rectangle about its own z axis at a steady speed.
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/RectTransform.h"

class UIRotate : public host::Behaviour {
public:
    float rotationSpeed = 1;  // degrees per second
    host::Ref<host::RectTransform> rectTransform;

    void OnCreated() override;
    void OnEveryFrame() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("rotationSpeed", &UIRotate::rotationSpeed));
    }
};
