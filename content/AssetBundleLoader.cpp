#include "content/AssetBundleLoader.h"

#include <vector>

#include "host/core/Host.h"
#include "host/core/Log.h"

struct AssetBundleLoader::SharedLoad {
    std::string path;
    std::shared_ptr<host::BundleRequest> request;
    bool settled = false;                  // its end has been handled: cached, or its error logged
    std::shared_ptr<host::Bundle> bundle;  // what came
};

namespace {

// Loads in flight by address; each caller's task holds its load, so a load that no task waits
// for any more is released, and with it the request.
std::map<std::string, std::weak_ptr<AssetBundleLoader::SharedLoad>, std::less<>>& InFlight() {
    static std::map<std::string, std::weak_ptr<AssetBundleLoader::SharedLoad>, std::less<>> loads;
    return loads;
}
// The manifest load is held here until it ends, whatever happens to any task.
std::shared_ptr<AssetBundleLoader::SharedLoad>& ManifestLoad() {
    static std::shared_ptr<AssetBundleLoader::SharedLoad> load;
    return load;
}
host::Host* boundHost = nullptr;

// The class state belongs to one host: it is dropped when that host goes.
void BindHost() {
    host::Host& current = host::Host::Current();
    if (boundHost == &current) return;
    AssetBundleLoader::ResetClassState();
    boundHost = &current;
    current.AddShutdownHook([] { AssetBundleLoader::ResetClassState(); });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

host::Bundle* Cached(std::string_view path) {
    auto& dict = AssetBundleLoader::dictAssetBundleRefs;
    auto found = dict.find(path);
    if (found == dict.end()) return nullptr;
    if (!found->second.assetBundle || !found->second.assetBundle->IsLoaded()) {
        dict.erase(found);  // unloaded behind the loader's back: load it again
        return nullptr;
    }
    return found->second.assetBundle.get();
}

std::shared_ptr<AssetBundleLoader::SharedLoad> Join(const std::string& path,
                                                    const std::optional<std::string>& hash) {
    auto& loads = InFlight();
    if (auto found = loads.find(path); found != loads.end())
        if (auto load = found->second.lock(); load && !load->settled) return load;
    auto load = std::make_shared<AssetBundleLoader::SharedLoad>();
    load->path = path;
    load->request = host::BundleRequest::Load(path, hash);
    loads[path] = load;
    return load;
}

void Settle(AssetBundleLoader::SharedLoad& load) {
    if (load.settled) return;
    load.settled = true;
    InFlight().erase(load.path);
    if (load.request->Failed()) {
        host::log::Info(load.request->Error());
        return;
    }
    load.bundle = load.request->GetBundle();
    auto& dict = AssetBundleLoader::dictAssetBundleRefs;
    auto [entry, added] = dict.try_emplace(load.path, load.path, 0);
    entry->second.assetBundle = load.bundle;
}

}  // namespace

std::string AssetBundleLoader::GetAssetBundleURL(std::string_view assetName, bool lowercaseStyle) {
    return "jar:file://" + host::BundleRequest::DataPath() + "!/assets/" + GetPlatform() + "/" +
           (lowercaseStyle ? Lower(assetName) : std::string(assetName));
}

void AssetBundleLoader::Init(host::Behaviour& /*hostBehaviour*/) {
    BindHost();
    if (ManifestLoad() || assetBundleManifest) return;
    auto load = Join(GetAssetBundleURL(GetPlatform(), false), std::nullopt);
    ManifestLoad() = load;
    load->request->OnDone([](host::AsyncOperation&) {
        auto manifest = ManifestLoad();
        if (!manifest) return;
        Settle(*manifest);
        if (manifest->bundle) SetAssetbundleManifest(*manifest->bundle);
    });
}

void AssetBundleLoader::SetAssetbundleManifest(host::Bundle& ab) {
    assetBundleManifest = ab.LoadAsset<host::BundleManifest>(MANIFEST_ASSET);
    if (!assetBundleManifest) host::log::Error("Bundle " + ab.Name() + " holds no bundle manifest");
}

host::Task AssetBundleLoader::LoadManifest(std::string path, BundleCallback callback) {
    BindHost();
    if (host::Bundle* cached = Cached(path)) {
        if (callback) callback(*cached);
        co_await host::NextFrame();
        co_return;
    }
    // Made before it is awaited: g++ 12 mishandles temporaries inside a co_await expression.
    host::Task load = AwaitLoad(Join(path, std::nullopt), std::move(callback), nullptr);
    co_await load;
}

host::Task AssetBundleLoader::LoadAssetBundleCoroutine(std::string path, BundleCallback callback,
                                                       ProgressCallback progress) {
    BindHost();
    std::string name = GetAssetBundleNameFromPath(path);
    if (host::Bundle* cached = Cached(path)) {
        if (callback) callback(*cached);
        co_await host::NextFrame();
        co_return;
    }
    // A load asked for before the manifest has arrived waits for it.
    if (!assetBundleManifest) {
        co_await host::Until([] {
            auto& manifest = ManifestLoad();
            return assetBundleManifest || !manifest || manifest->settled;
        });
        if (!assetBundleManifest) {
            host::log::Info("Bundle " + name + " cannot be loaded without the bundle manifest");
            co_return;
        }
        if (host::Bundle* cached = Cached(path)) {
            if (callback) callback(*cached);
            co_await host::NextFrame();
            co_return;
        }
    }
    auto hash = assetBundleManifest->GetAssetBundleHash(name);
    if (!hash) {
        // Nothing to check its bytes against: it fails like a bundle that is not there.
        host::log::Info("Bundle " + name + " is not in the bundle manifest");
        co_return;
    }
    host::Task load = AwaitLoad(Join(path, hash), std::move(callback), std::move(progress));
    co_await load;
}

host::Task AssetBundleLoader::AwaitLoad(std::shared_ptr<SharedLoad> load, BundleCallback callback,
                                        ProgressCallback progress) {
    while (!load->request->IsDone()) {
        if (progress) progress(load->request->Progress());
        co_await host::NextFrame();
    }
    // Whichever caller sees the end first caches the bundle (or logs the error) for all.
    Settle(*load);
    if (load->bundle && load->bundle->IsLoaded() && callback) callback(*load->bundle);
}

host::Bundle* AssetBundleLoader::GetAssetBunldeByName(std::string_view name) {
    std::string wanted = Lower(name);
    for (auto& [address, ref] : dictAssetBundleRefs)
        if (GetAssetBundleNameFromPath(address) == wanted && ref.assetBundle && ref.assetBundle->IsLoaded())
            return ref.assetBundle.get();
    return nullptr;
}

std::string AssetBundleLoader::GetAssetBundleNameFromPath(std::string_view p) {
    size_t slash = p.rfind('/');
    return Lower(slash == std::string_view::npos ? p : p.substr(slash + 1));
}

void AssetBundleLoader::UnloadAllAssetBundles(bool unloadLoadedObjects) {
    std::vector<std::string> addresses;
    for (auto& [address, ref] : dictAssetBundleRefs) addresses.push_back(address);
    for (auto& address : addresses) {
        auto found = dictAssetBundleRefs.find(address);
        if (found == dictAssetBundleRefs.end() ||
            GetAssetBundleNameFromPath(address) == Lower(PLATFORM_ANDROID))
            continue;
        if (found->second.assetBundle) found->second.assetBundle->Unload(unloadLoadedObjects);
        dictAssetBundleRefs.erase(found);
    }
}

void AssetBundleLoader::UnloadAssetBundle(std::string_view path, bool unloadLoadedObjects) {
    auto found = dictAssetBundleRefs.find(path);
    if (found == dictAssetBundleRefs.end()) return;
    if (found->second.assetBundle) found->second.assetBundle->Unload(unloadLoadedObjects);
    dictAssetBundleRefs.erase(found);
}

void AssetBundleLoader::ResetClassState() {
    // Taken out first: releasing bundles may run code that looks at the state.
    auto dict = std::move(dictAssetBundleRefs);
    dictAssetBundleRefs.clear();
    assetBundleManifest.reset();
    ManifestLoad().reset();
    InFlight().clear();
    boundHost = nullptr;
}
