#pragma once
// A shared asset of type "ExhibitReference" holding one exhibit (a file
// assets/ExhibitReference/<Name>.json of the package, whose content is not read).
#include <string>

#include "host/assets/Asset.h"
#include "host/core/Ref.h"

class Exhibit;

class ExhibitReference : public host::Asset {
public:
    explicit ExhibitReference(std::string name);

    host::Ref<Exhibit> exhibit;

    void SetExhibit(Exhibit* newExhibit);
};

using ExhibitReferenceRef = host::AssetRef<"ExhibitReference">;
