#pragma once
// The layer name table: layer numbers 0..31 and their names, for scene data and layer masks.
// The table is the package resource "Layers" ({"layers": {"0": "Default", "5": "UI", ...}}), read
// on first use; without it only layer 0, "Default", has a name.
#include <initializer_list>
#include <string>
#include <string_view>

namespace host {

class Layers {
public:
    static constexpr int COUNT = 32;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty when the layer has no name or is out of range.
    static std::string LayerToName(int layer);
    // The mask with the bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer for the current host (tests, tools).
    static void Define(int layer, std::string name);
};

}  // namespace host
