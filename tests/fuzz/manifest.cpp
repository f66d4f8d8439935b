// The bundle manifest: whatever it lists can be looked up by name.
#include "host/assets/BundleManifest.h"
#include "tests/fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    host::BundleManifest manifest("AssetBundleManifest", std::string(fuzz::Text(data, size)));
    auto names = manifest.GetAllAssetBundles();
    fuzz::Check(manifest.IsValid() || names.empty(), "an invalid manifest lists nothing");
    for (const auto& name : names)
        fuzz::Check(manifest.GetAssetBundleHash(name).has_value(), "a listed bundle has its hash");
    return 0;
}
