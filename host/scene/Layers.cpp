#include "host/scene/Layers.h"

#include <array>
#include <charconv>

#include "host/assets/Resources.h"
#include "host/core/HostScoped.h"
#include "host/core/Log.h"
#include "host/formats/Json.h"

namespace host {
namespace {

struct LayerTable {
    std::array<std::string, Layers::COUNT> names;

    LayerTable() {
        names[0] = "Default";
        auto text = Resources::LoadText("Layers");
        if (!text) return;
        auto tree = json::Parse(*text);
        if (!tree || !tree->is_object() || !tree->contains("layers") || !(*tree)["layers"].is_object()) {
            log::Error("The layer table \"Layers\" cannot be read");
            return;
        }
        for (auto& [key, value] : (*tree)["layers"].items()) {
            int layer = -1;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), layer);
            if (ec != std::errc() || end != key.data() + key.size() || layer < 0 || layer >= Layers::COUNT ||
                !value.is_string()) {
                log::Error("The layer table \"Layers\" has a bad entry: " + key);
                continue;
            }
            names[static_cast<size_t>(layer)] = value.get<std::string>();
        }
    }
};

LayerTable& Table() {
    return HostScoped<LayerTable>::Get();
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    auto& names = Table().names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= COUNT) return {};
    return Table().names[static_cast<size_t>(layer)];
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= COUNT) return;
    Table().names[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace host
