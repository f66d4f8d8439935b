/*
 * Builds a mesh of two triangles sharing a diagonal and hands it to the object's filter.
 */
#include "world/behaviours/temp.h"

#include "host/core/Log.h"

host::Mesh temp::Rectangle(float width, float height) {
    host::Mesh mesh;
    mesh.name = MESH_NAME;
    // Half-sizes: 2 and 1 give a rectangle 4 wide and 2 high.
    mesh.vertices = {{-width, -height, 0}, {width, -height, 0}, {width, height, 0}, {-width, height, 0}};
    // Matches the vertex order; u grows upwards and v to the right.
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    mesh.RecalculateNormals();
    return mesh;
}

void temp::OnBeforeFirstFrame() {
    auto* filter = GetObject().GetComponent<host::MeshFilter>();
    if (!filter) {
        host::log::Warning(GetObject().name + " has no mesh filter for its rectangle");
        return;
    }
    filter->mesh = Rectangle(width, height);
}

HOST_COMPONENT(temp);
