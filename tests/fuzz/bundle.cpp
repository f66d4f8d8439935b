// Bundle files: decoded, encoded back to the same entries, and loaded live from a package folder
// with every template built and every scene listed.
#include <fstream>

#include "host/assets/BundleFile.h"
#include "host/assets/BundleRequest.h"
#include "host/core/Host.h"
#include "tests/fuzz/Harness.h"

namespace {

bool SameEntries(const std::vector<host::BundleEntry>& a, const std::vector<host::BundleEntry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].name != b[i].name || a[i].bytes != b[i].bytes) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto bytes = fuzz::Text(data, size);
    std::vector<host::BundleEntry> entries;
    std::string error;
    if (host::BundleFile::Decode(bytes, entries, error)) {
        std::vector<host::BundleEntry> again;
        fuzz::Check(host::BundleFile::Decode(host::BundleFile::Encode(entries), again, error),
                    "an encoded bundle decodes");
        fuzz::Check(SameEntries(entries, again), "an encoded bundle decodes to its entries");
    }

    auto package = fuzz::FreshFolder("bundle-package");
    std::filesystem::create_directories(package / "Android");
    std::ofstream(package / "Android" / "fuzzed", std::ios::binary).write(bytes.data(), bytes.size());
    host::HostSettings settings;
    settings.packageDir = package;
    settings.settingsDir = fuzz::FreshFolder("bundle-settings");
    host::Host host(settings);
    auto request = host::BundleRequest::Load("jar:file://" + host::BundleRequest::DataPath() +
                                             "!/assets/Android/fuzzed");
    for (int frame = 0; frame < 4 * host::BundleRequest::READ_STEPS && !request->IsDone(); ++frame)
        host.Step(1.0f / 60);
    fuzz::Check(request->IsDone(), "a bundle load ends");
    if (auto bundle = request->GetBundle()) {
        for (const auto& name : bundle->GetAllAssetNames()) bundle->LoadAsset(name);
        for (const auto& path : bundle->GetAllScenePaths()) bundle->SceneText(path);
        host.Step(1.0f / 60);
        bundle->Unload(true);
    }
    return 0;
}
