#pragma once
// What the hover outlines of the 3D scenes share: a ray through the pointer, and one outline
// group for each active renderer of the object under it.
#include <optional>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/physics/Physics.h"
#include "host/render/Effects.h"
#include "host/render/Renderer.h"
#include "host/scene/Camera.h"

namespace outlines {

// The enabled renderers of the object and its shown descendants.
std::vector<host::Renderer*> ActiveRenderers(host::Object& object);
// Adds one group per active renderer of the object; returns the renderers outlined.
std::vector<host::Ref<host::Renderer>> AddGroupPerRenderer(host::OutlineEffect& effect, host::Object& object);
// Outlines the object alone and keeps it as the selected one, with the renderers outlined.
void OutlineAlone(host::OutlineEffect& effect, host::Object& object, host::Ref<host::Object>& selected,
                  std::vector<host::Ref<host::Renderer>>& outliners);
// Clears the outline when an object is selected; returns whether one was.
bool ClearSelection(host::OutlineEffect& effect, host::Ref<host::Object>& selected);
// The object whose collider the ray from the camera through the pointer hits first, or nothing.
host::Object* UnderPointer(const host::Camera& camera, float maxDistance,
                           int layerMask = host::Physics::ALL_LAYERS);

}  // namespace outlines
