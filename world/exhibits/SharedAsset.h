#pragma once
// Shared assets of the world: one object per name that every scene naming it is bound to, made
// from a file assets/<Type>/<Name>.json of the package whose content is not read.
#include <memory>
#include <string>
#include <string_view>

#include "host/assets/Asset.h"

// Makes T (constructed from the asset's name) the class of assets of that type.
template <class T>
bool RegisterSharedAsset(std::string_view typeName) {
    host::AssetTypes::Register(std::string(typeName), [](std::string name, std::string) {
        return std::shared_ptr<host::Asset>(std::make_shared<T>(std::move(name)));
    });
    return true;
}
