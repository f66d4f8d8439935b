#include "host/render/Renderer.h"

#include <vector>

#include "host/scene/ComponentRegistry.h"

namespace host {

Material& Renderer::GetMaterial() {
    if (materials.empty()) materials.emplace_back();
    return materials.front();
}

Bounds Renderer::LocalBounds() const {
    if (auto* filter = GetObject().GetComponent<MeshFilter>(); filter && !filter->mesh.vertices.empty())
        return filter->mesh.GetBounds();
    return localBounds;
}

Bounds Renderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    const Vector3 lo = local.Min(), hi = local.Max();
    const Transform& transform = GetTransform();
    std::vector<Vector3> corners;
    corners.reserve(8);
    for (int c = 0; c < 8; ++c)
        corners.push_back(
            transform.TransformPoint({c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z}));
    return Bounds::Around(corners);
}

HOST_COMPONENT(Renderer);
HOST_COMPONENT(MeshRenderer);
HOST_COMPONENT(ParticleSystem);

}  // namespace host
