/*
 * Measures the box around a mesh's vertices and derives vertex normals from its triangles.
 */
#include "host/render/Mesh.h"

#include <algorithm>

#include "host/scene/ComponentRegistry.h"

namespace host {

Bounds Bounds::Around(const std::vector<Vector3>& points) {
    if (points.empty()) return {};
    // Starting from the first point keeps the origin out of the box: x values 2 and 5 give centre
    // 3.5 and size 3.
    Vector3 min = points.front(), max = points.front();
    for (const Vector3& v : points) {
        min = {std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z)};
        max = {std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z)};
    }
    return Bounds::FromMinMax(min, max);
}

Bounds Mesh::GetBounds() const {
    return Bounds::Around(vertices);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices.size(), Vector3::Zero());
    const auto count = static_cast<int>(vertices.size());
    auto inRange = [count](int i) { return i >= 0 && i < count; };
    // Adding to t avoids the unsigned wrap that size() - 2 would have on an empty list.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (!inRange(a) || !inRange(b) || !inRange(c)) continue;
        // Left unnormalised: its length is twice the triangle's area, so larger faces weigh more
        // in the sum.
        Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    for (Vector3& n : sums) n = n.Normalized();
    normals = std::move(sums);
}

HOST_COMPONENT(MeshFilter);

}  // namespace host
