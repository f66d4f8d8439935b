#pragma once
// Meshes as data: what a model's geometry is to code that measures or builds it. Nothing is drawn;
// a mesh is read from scene data (a mesh filter's "mesh" record) or built by a behaviour.
#include <string>
#include <tuple>
#include <vector>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"

namespace host {

// An axis-aligned box: its centre and its full size along each axis.
struct Bounds {
    Vector3 center = Vector3::Zero();
    Vector3 size = Vector3::Zero();

    Vector3 Min() const { return center - size * 0.5f; }
    Vector3 Max() const { return center + size * 0.5f; }
    Vector3 Extents() const { return size * 0.5f; }
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }
    // The smallest box around the points; an empty box at the origin for none.
    static Bounds Around(const std::vector<Vector3>& points);

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("center", &Bounds::center), json::Field("size", &Bounds::size));
    }
};

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;       // texture coordinates, one per vertex
    std::vector<int> triangles;    // three vertex indices a triangle
    std::vector<Vector3> normals;  // one per vertex

    // The box around the vertices; an empty box at the origin for a mesh without any.
    Bounds GetBounds() const;
    // One normal a vertex: the normalised sum of the faces it belongs to. Triangles that name a
    // vertex the mesh does not have, and a trailing part-triangle, are passed over.
    void RecalculateNormals();

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("name", &Mesh::name), json::Field("vertices", &Mesh::vertices),
                               json::Field("uv", &Mesh::uv), json::Field("triangles", &Mesh::triangles),
                               json::Field("normals", &Mesh::normals));
    }
};

// Holds the mesh of its object.
class MeshFilter : public Component {
public:
    Mesh mesh;

    static constexpr auto Fields() { return std::make_tuple(json::Field("mesh", &MeshFilter::mesh)); }
};

}  // namespace host
