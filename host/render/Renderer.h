#pragma once
// Renderers: what shows an object's model. Nothing is drawn in this host; a renderer carries what
// code reads of it: whether it is enabled, its materials, and where its model is.
#include <optional>
#include <tuple>
#include <vector>

#include "host/core/Color.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/media/Texture.h"
#include "host/render/Mesh.h"

namespace host {

struct Material {
    Ref<Texture> mainTexture;
    Color color = Color::White();

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("mainTexture", &Material::mainTexture),
                               json::Field("color", &Material::color));
    }
};

class Renderer : public Behaviour {
public:
    std::vector<Material> materials;
    // The model's box in the object's own space, for models whose mesh the host does not hold.
    Bounds localBounds;

    // The first material; one is made when there is none, as assigning a look always has one.
    Material& GetMaterial();

    // The box of the mesh of the object's mesh filter when that mesh has vertices, else the
    // scene-set box.
    Bounds LocalBounds() const;
    // The local box carried into the world by the object's transform, and boxed again along the
    // world's axes.
    Bounds WorldBounds() const;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("materials", &Renderer::materials),
                               json::Field("localBounds", &Renderer::localBounds));
    }
};

// The renderer of a model whose mesh a mesh filter holds.
class MeshRenderer : public Renderer {};

// A particle effect: nothing is simulated; it plays while its object is shown.
class ParticleSystem : public Behaviour {
public:
    bool IsPlaying() const { return GetObject().ActiveInHierarchy(); }
};

}  // namespace host
