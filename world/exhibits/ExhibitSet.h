#pragma once
// The exhibits near the player: a shared asset of type "ExhibitSet" (a file
// assets/ExhibitSet/<Name>.json of the package, whose content is not read) that the player's
// nearby trigger fills and the nearby list reads. Every scene and template that names it gets the
// same set.
#include <string>

#include "host/assets/Asset.h"
#include "world/exhibits/RuntimeSet.h"

class Exhibit;

class ExhibitSet : public RuntimeSet<Exhibit> {
public:
    explicit ExhibitSet(std::string name);
};

using ExhibitSetRef = host::AssetRef<"ExhibitSet">;
