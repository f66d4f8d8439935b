/*
 * Pairs a camera with a picture widget through one owned texture, replaced on each call.
 */
#include "world/behaviours/UIRenderTextureCamera.h"

#include "host/core/Log.h"
#include "host/ui/RectTransform.h"

void UIRenderTextureCamera::OnBeforeFirstFrame() {
    if (defaultImage) SetRenderTexture(defaultImage.Get());
}

void UIRenderTextureCamera::SetRenderTexture(host::RawPicture* rawImage) {
    if (!rawImage) return;
    if (renderTexture) host::Destroy(renderTexture.Get());
    // Emptied at once, so a failed creation leaves no reference to the destroyed texture.
    renderTexture = nullptr;
    auto* rect = rawImage->GetObject().GetComponent<host::RectTransform>();
    host::Vector2 size = rect ? rect->sizeDelta : host::Vector2::Zero();
    // Fractions are cut off: a width of 200.7 gives 200 pixels. The size is read once, so a later
    // resize of the widget needs another call.
    renderTexture = host::RenderTexture::Create(static_cast<int>(size.x), static_cast<int>(size.y),
                                                DEPTH_BITS, host::RenderTextureFormat::ARGB32);
    if (!renderTexture) {
        host::log::Warning(rawImage->GetObject().name + " is too small or too large for a render texture");
        return;
    }
    if (renderCamera) renderCamera->targetTexture = renderTexture;
    rawImage->texture = renderTexture.Get();
}

HOST_COMPONENT(UIRenderTextureCamera);
