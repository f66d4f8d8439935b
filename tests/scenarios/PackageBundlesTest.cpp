// The package's built bundles are exactly what their sources build.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "host/assets/BundleFile.h"
#include "host/assets/BundleManifest.h"
#include "host/assets/Resources.h"
#include "host/formats/Sha256.h"

namespace {

const std::filesystem::path PACKAGE = MUSEUM_PACKAGE_DIR;

TEST(PackageBundles, BuiltBundlesMatchTheirSources) {
    std::string error;
    // Builds the bundles anew in memory, as names with their bytes, and compares them with the
    // files on disk; nothing is written to the package here.
    auto built = host::BundleFile::BuildAll(PACKAGE / "src" / "bundles", "Android", error);
    ASSERT_TRUE(built) << error;
    ASSERT_TRUE(built->contains("Android"));
    ASSERT_GE(built->size(), 3u);  // the manifest, a hall, an exhibit model

    std::map<std::string, std::string> committed;
    // A file that cannot be read counts as empty and so fails the comparison of bytes below.
    for (auto& entry : std::filesystem::directory_iterator(PACKAGE / "Android"))
        committed[entry.path().filename().string()] = host::ReadFile(entry.path()).value_or("");
    for (auto& [name, bytes] : *built) {
        ASSERT_TRUE(committed.contains(name)) << name << " is not built: run `make bundles`";
        // Compared inside EXPECT_TRUE so that a failure prints the message and not two binary
        // bundles.
        EXPECT_TRUE(committed[name] == bytes) << name << " differs from its sources: run `make bundles`";
    }
    // Every built name was found among the files, so equal counts mean that no extra file is left.
    EXPECT_EQ(committed.size(), built->size())
        << "assets/Android holds bundles without sources: run `make bundles`";

    // The committed manifest lists every committed bundle with the hash of its bytes.
    std::vector<host::BundleEntry> entries;
    ASSERT_TRUE(host::BundleFile::Decode(committed["Android"], entries, error)) << error;
    ASSERT_EQ(entries.size(), 1u);
    host::BundleManifest manifest("AssetBundleManifest", entries[0].bytes);
    ASSERT_TRUE(manifest.IsValid());
    // One less, because the manifest's own bundle is among the files but not in its list.
    EXPECT_EQ(manifest.GetAllAssetBundles().size(), committed.size() - 1);
    for (auto& [name, bytes] : committed) {
        if (name != "Android") {
            EXPECT_EQ(manifest.GetAssetBundleHash(name), host::sha256::Hex(bytes)) << name;
        }
    }
}

}  // namespace
