#pragma once
// A stand: each child object is a seat. Before its first frame the stand seats one special
// spectator on a random seat and a randomly chosen ordinary spectator on every other seat, each
// under its seat at the template's local pose.
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class SupportersGroup : public host::Behaviour {
public:
    std::vector<host::Ref<host::Object>> supportersPrefabs;  // ordinary spectators
    host::Ref<host::Object> withessPrefab;                   // the special spectator

    void OnBeforeFirstFrame() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("supportersPrefabs", &SupportersGroup::supportersPrefabs),
                               host::json::Field("withessPrefab", &SupportersGroup::withessPrefab));
    }
};
