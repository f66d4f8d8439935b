#pragma once
// The bundle file format, and building bundles from their source folders.
//
// A bundle file is a header line and entries, each a line "kind name length", the bytes, "\n":
//
//   museum-bundle 1
//   scene scenes/TestHall.json 812
//   {...}
//   template ExhibitPlaceholder 230
//   {...}
//   asset AssetBundleManifest/AssetBundleManifest 97
//   {...}
//
// Kinds: a scene by its path in the bundle, a template by its name, an asset by "Type/Name".
// A source folder holds scenes/<Name>.json, templates/<Name>.json and assets/<Type>/<Name>.json
// (or .png or .jpg for pictures: assets/Sprite/<Name>.png);
// building it stores each file's bytes as they are, in name order, so a build is reproducible.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct BundleEntry {
    enum class Kind { Scene, Template, Asset };
    Kind kind = Kind::Scene;
    std::string name;
    std::string bytes;
};

class BundleFile {
public:
    static constexpr std::string_view HEADER = "museum-bundle 1";
    static constexpr std::string_view MANIFEST_ASSET = "AssetBundleManifest";

    static std::string Encode(const std::vector<BundleEntry>& entries);
    // False, with `error`, when the bytes are not a bundle file.
    static bool Decode(std::string_view bytes, std::vector<BundleEntry>& entries, std::string& error);

    // The bytes of the bundle built from a source folder, or nothing with `error`.
    static std::optional<std::string> BuildFromSource(const std::filesystem::path& folder,
                                                      std::string& error);
    // The manifest bundle's bytes: every bundle name with the SHA-256 of its bytes.
    static std::string BuildManifest(const std::map<std::string, std::string>& bundles);
    // Every bundle of a source root (one folder per bundle, named as the bundle) and the manifest
    // bundle under `manifestName`: bundle name to bytes. Nothing, with `error`, when one fails.
    static std::optional<std::map<std::string, std::string>> BuildAll(const std::filesystem::path& sourceRoot,
                                                                      const std::string& manifestName,
                                                                      std::string& error);
};

}  // namespace host
