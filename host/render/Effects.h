#pragma once
// Camera effects: the outline highlight and the post-processing switch. Nothing is drawn; they
// keep what code asks of them so it can be read back.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/assets/Asset.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/render/Renderer.h"

namespace host {

// Outlines groups of renderers; every change rebuilds the effect once.
class OutlineEffect : public Behaviour {
public:
    using Group = std::vector<Ref<Renderer>>;

    // A group of the given renderers (empty entries left out), after those there are.
    void AddGroup(const std::vector<Renderer*>& renderers);
    void ClearAllGroups();

    const std::vector<Group>& Groups() const { return groups; }
    // How many times the groups changed: a clear counts even when there was nothing to clear.
    int RebuildCount() const { return rebuilds; }
    // The groups, by their renderers' objects, and the rebuild count.
    void PrintState(std::string& out) const;

private:
    std::vector<Group> groups;
    int rebuilds = 0;
};

// A look for the post-processing switch (an asset of its own type).
using PostProcessProfileRef = AssetRef<"PostProcessProfile">;

// The post-processing of the camera on its object: on or off, and which look it has.
class PostProcessing : public Behaviour {
public:
    PostProcessProfileRef profile;

    // Swaps the look at run time; the name of one that is not loaded is kept, as scenes keep it.
    void SetProfile(PostProcessProfileRef look) { profile = std::move(look); }

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("profile", &PostProcessing::profile));
    }
};

}  // namespace host
