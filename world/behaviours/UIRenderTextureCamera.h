#pragma once
// Shows what a camera sees in a raw picture widget: a render texture the size of the widget's
// rectangle, made the camera's target and the widget's texture. A new one frees the one before.
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/render/RenderTexture.h"
#include "host/scene/Camera.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/RawPicture.h"

class UIRenderTextureCamera : public host::Behaviour {
public:
    static constexpr int DEPTH_BITS = 24;

    host::Ref<host::Camera> renderCamera;
    host::Ref<host::RawPicture> defaultImage;
    host::Ref<host::RenderTexture> renderTexture;  // the one made last

    void SetRenderTexture(host::RawPicture* rawImage);

    void OnBeforeFirstFrame() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("renderCamera", &UIRenderTextureCamera::renderCamera),
                               host::json::Field("defaultImage", &UIRenderTextureCamera::defaultImage));
    }
};
