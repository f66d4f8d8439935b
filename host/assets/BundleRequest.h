#pragma once
// Loading a bundle from the app package, over several frames with download progress.
//
//   auto request = host::BundleRequest::Load(address, expectedHash);
//   while (!request->IsDone()) { bar->SetValue(request->Progress()); co_await host::NextFrame(); }
//   if (!request->Failed()) use(request->GetBundle());
//
// An address is "jar:file://" + DataPath() + "!/assets/" + folder + "/" + name; it resolves to
// that file of the package folder. An address of any other shape, or a folder or name that is not
// a plain file name (letters, digits, '_', '-', '.', no ".."), fails as a missing bundle does.
// With an expected hash, bytes whose SHA-256 differs fail too, and so does a bundle of a name
// that is loaded already. Releasing the last handle to a request in flight abandons it.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "host/assets/Bundle.h"
#include "host/core/AsyncOperation.h"

namespace host {

class BundleRequest : public AsyncOperation {
public:
    static constexpr int READ_STEPS = 4;  // frames a load takes to read a bundle
    static constexpr size_t MAX_BUNDLE_BYTES = 256u << 20;

    static std::shared_ptr<BundleRequest> Load(std::string address,
                                               std::optional<std::string> expectedHash = std::nullopt);
    // The app's data path: the package folder, absolute.
    static std::string DataPath();
    // The package file an address names, or nothing.
    static std::optional<std::filesystem::path> Resolve(std::string_view address);

    ~BundleRequest() override;
    const std::string& Address() const { return address; }
    // The bundle once the load has ended without error.
    std::shared_ptr<Bundle> GetBundle() const { return bundle; }

private:
    friend struct AssetTable;
    BundleRequest(std::string address, std::optional<std::string> expectedHash)
        : address(std::move(address)), expectedHash(std::move(expectedHash)) {}
    void Step();
    void Complete();

    std::string address;
    std::optional<std::string> expectedHash;
    std::string bundleName;
    std::ifstream file;
    size_t total = 0;
    std::string bytes;
    bool opened = false;
    std::shared_ptr<Bundle> bundle;
};

}  // namespace host
