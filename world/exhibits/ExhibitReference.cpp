/*
 * Defines the asset that holds one exhibit and registers its class under the type name.
 */
#include "world/exhibits/ExhibitReference.h"

#include "world/exhibits/Exhibit.h"
#include "world/exhibits/SharedAsset.h"

ExhibitReference::ExhibitReference(std::string name)
    : Asset(std::string(ExhibitReferenceRef::TYPE_NAME), std::move(name)) {}

void ExhibitReference::SetExhibit(Exhibit* newExhibit) {
    exhibit = newExhibit;
}

// The bool exists so that its initialiser performs the registration during static initialisation;
// nothing reads it.
[[maybe_unused]] static const bool REGISTERED =
    RegisterSharedAsset<ExhibitReference>(ExhibitReferenceRef::TYPE_NAME);
