/*
 * Keeps groups of renderers for reading back and counts each change to them.
 */
#include "host/render/Effects.h"

#include "host/scene/ComponentRegistry.h"

namespace host {

void OutlineEffect::AddGroup(const std::vector<Renderer*>& renderers) {
    Group group;
    // Null entries are skipped, yet a group left empty by this is still added and counted.
    for (Renderer* r : renderers)
        if (r) group.emplace_back(r);
    groups.push_back(std::move(group));
    ++rebuilds;
}

void OutlineEffect::ClearAllGroups() {
    groups.clear();
    ++rebuilds;
}

void OutlineEffect::PrintState(std::string& out) const {
    out += " groups=";
    scene::detail::PrintValue(out, groups);
    out += " rebuilds=" + std::to_string(rebuilds);
}

HOST_COMPONENT(OutlineEffect);
HOST_COMPONENT(PostProcessing);

}  // namespace host
