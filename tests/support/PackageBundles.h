#pragma once
// Bundles written into a test's package folder, and their addresses.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/assets/BundleFile.h"
#include "host/assets/BundleRequest.h"
#include "host/assets/Resources.h"
#include "host/formats/Sha256.h"

namespace testsupport {

inline std::string BundleAddress(const std::string& name) {
    return "jar:file://" + host::BundleRequest::DataPath() + "!/assets/Android/" + name;
}

// Writes the bundle file package/Android/<name>; returns its bytes.
inline std::string WriteBundle(const std::filesystem::path& packageDir, const std::string& name,
                               const std::vector<host::BundleEntry>& entries) {
    std::string bytes = host::BundleFile::Encode(entries);
    host::WriteFileAtomically(packageDir / "Android" / name, bytes);
    return bytes;
}

// Writes the manifest bundle "Android" listing the bundles with the hashes of these bytes.
inline void WriteManifest(const std::filesystem::path& packageDir,
                          const std::map<std::string, std::string>& bundles) {
    host::WriteFileAtomically(packageDir / "Android" / "Android", host::BundleFile::BuildManifest(bundles));
}

inline host::BundleEntry SceneEntry(std::string path, std::string json) {
    return {host::BundleEntry::Kind::Scene, std::move(path), std::move(json)};
}
inline host::BundleEntry TemplateEntry(std::string name, std::string json) {
    return {host::BundleEntry::Kind::Template, std::move(name), std::move(json)};
}
inline host::BundleEntry AssetEntry(std::string typeAndName, std::string json) {
    return {host::BundleEntry::Kind::Asset, std::move(typeAndName), std::move(json)};
}

}  // namespace testsupport
