/*
 * Turns the manifest's JSON text into a sorted map from bundle name to hash, which the getters
 * read, and registers a factory for the type under TYPE during static initialisation.
 */
#include "host/assets/BundleManifest.h"

#include "host/formats/Json.h"

namespace host {

BundleManifest::BundleManifest(std::string name, std::string data)
    : Asset(std::string(TYPE), std::move(name), std::move(data)) {
    auto tree = json::Parse(Data());
    if (!tree || !tree->is_object() || !tree->contains("bundles") || !(*tree)["bundles"].is_object()) return;
    for (auto& [bundle, entry] : (*tree)["bundles"].items()) {
        // An entry without a string hash is left out, but the manifest still counts as valid:
        // {"bundles": {"a": {}}} gives a valid manifest that lists nothing.
        if (!entry.is_object() || !entry.contains("hash") || !entry["hash"].is_string()) continue;
        hashes[bundle] = entry["hash"].get<std::string>();
    }
    valid = true;
}

std::optional<std::string> BundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
    auto found = hashes.find(bundleName);
    if (found == hashes.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> BundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (auto& [name, hash] : hashes) names.push_back(name);
    return names;
}

namespace {
[[maybe_unused]] const bool REGISTERED = [] {
    AssetTypes::Register(std::string(BundleManifest::TYPE), [](std::string name, std::string data) {
        return std::make_shared<BundleManifest>(std::move(name), std::move(data));
    });
    return true;
}();
}  // namespace

}  // namespace host
