/*
 * Names the set's asset type and registers the class through the initialiser of an otherwise
 * unread static.
 */
#include "world/exhibits/ExhibitSet.h"

#include "world/exhibits/Exhibit.h"
#include "world/exhibits/SharedAsset.h"

ExhibitSet::ExhibitSet(std::string name)
    : RuntimeSet(std::string(ExhibitSetRef::TYPE_NAME), std::move(name)) {}

[[maybe_unused]] static const bool REGISTERED = RegisterSharedAsset<ExhibitSet>(ExhibitSetRef::TYPE_NAME);
