#pragma once
// What the host has loaded besides the scenes: bundles, the package's own templates
// (templates/<Name>.json in the package, read on first use), the package's own assets
// (assets/<Type>/<Name>.png, .jpg or .json in the package, as in a bundle's source folder, read
// on first use) and assets waiting to be released.
#include <memory>
#include <string_view>
#include <vector>

#include "host/assets/Bundle.h"
#include "host/scene/SceneReader.h"

namespace host {

class Assets {
public:
    // The root of the package template of that name, or nothing.
    static Object* PackageTemplate(std::string_view name);
    // The package asset of that type and name, or nothing.
    static std::shared_ptr<Asset> PackageAsset(std::string_view type, std::string_view name);
    // Where package scenes look up asset names: the package's templates and assets.
    static AssetScope PackageScope();

    static std::vector<std::shared_ptr<Bundle>> LoadedBundles();
    static std::shared_ptr<Bundle> FindLoadedBundle(std::string_view name);
    // The loaded bundle that holds a scene of that path, or nothing.
    static std::shared_ptr<Bundle> FindBundleWithScene(std::string_view path);

    // Templates and assets of bundles unloaded without their objects, not yet released.
    static size_t WaitingForRelease();
    // Releases those that nothing refers to any more; returns how many went. Templates count as
    // unreferenced: copies never depend on their template.
    static size_t ReleaseUnreferenced();
};

}  // namespace host
