#pragma once
// The manifest asset of the manifest bundle: every bundle of the package with its content hash.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/Asset.h"

namespace host {

class BundleManifest : public Asset {
public:
    static constexpr std::string_view TYPE = "AssetBundleManifest";

    BundleManifest(std::string name, std::string data);

    // The SHA-256 (lower-case hex) of the bundle's bytes, or nothing when it is not listed.
    std::optional<std::string> GetAssetBundleHash(std::string_view bundleName) const;
    std::vector<std::string> GetAllAssetBundles() const;
    // False when the data could not be read (the manifest then lists nothing).
    bool IsValid() const { return valid; }

private:
    std::map<std::string, std::string, std::less<>> hashes;
    bool valid = false;
};

}  // namespace host
