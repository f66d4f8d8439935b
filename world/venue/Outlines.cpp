/*
 * Finds the object under the pointer and turns its active renderers into outline groups.
 * OutlineAlone and ClearSelection change the caller's selected reference together with the
 * effect's groups, so a caller passes the same pair to both.
 */
#include "world/venue/Outlines.h"

#include "host/core/Input.h"
#include "host/physics/Collider.h"

namespace outlines {

std::vector<host::Renderer*> ActiveRenderers(host::Object& object) {
    std::vector<host::Renderer*> active;
    for (host::Renderer* r : object.GetComponentsInChildren<host::Renderer>())
        if (r->IsActiveAndEnabled()) active.push_back(r);
    return active;
}

std::vector<host::Ref<host::Renderer>> AddGroupPerRenderer(host::OutlineEffect& effect,
                                                           host::Object& object) {
    std::vector<host::Ref<host::Renderer>> outlined;
    for (host::Renderer* r : ActiveRenderers(object)) {
        effect.AddGroup({r});
        outlined.emplace_back(r);
    }
    return outlined;
}

void OutlineAlone(host::OutlineEffect& effect, host::Object& object, host::Ref<host::Object>& selected,
                  std::vector<host::Ref<host::Renderer>>& outliners) {
    selected = &object;
    // Old groups go first because AddGroupPerRenderer only adds. An object without active
    // renderers still becomes the selected one, with an empty outliners list.
    effect.ClearAllGroups();
    outliners = AddGroupPerRenderer(effect, object);
}

bool ClearSelection(host::OutlineEffect& effect, host::Ref<host::Object>& selected) {
    // With nothing selected the groups stay untouched, and true comes back just once per
    // selection.
    if (!selected) return false;
    selected = nullptr;
    effect.ClearAllGroups();
    return true;
}

host::Object* UnderPointer(const host::Camera& camera, float maxDistance, int layerMask) {
    host::Ray ray = camera.ScreenPointToRay(host::Input::PointerPosition());
    auto hit = host::Physics::Raycast(ray, maxDistance, layerMask);
    return hit ? &hit->collider->GetObject() : nullptr;
}

}  // namespace outlines
