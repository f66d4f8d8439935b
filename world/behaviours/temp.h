#pragma once
// Builds a flat rectangle mesh from -width to width and -height to height about its object's origin,
// for the mesh filter on its object, before its first frame.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/render/Mesh.h"
#include "host/scene/ComponentRegistry.h"

class temp : public host::Behaviour {
public:
    static constexpr const char* MESH_NAME = "ScriptedMesh";

    float width = 0;
    float height = 0;

    // The rectangle of the given half-sizes.
    static host::Mesh Rectangle(float width, float height);

    void OnBeforeFirstFrame() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("width", &temp::width),
                               host::json::Field("height", &temp::height));
    }
};
