#pragma once
// Loads the package's bundles and keeps every loaded bundle by its address until it is unloaded.
// The manifest bundle "Android" lists every bundle with its content hash; a bundle load checks
// the bundle's bytes against it.
//
// The manifest load belongs to the loader itself, not to a behaviour's tasks, so nothing that
// stops the scene loader's tasks can end it. A bundle load that starts before the manifest has
// arrived waits for it; when the manifest cannot be loaded, the bundle load ends without its
// callback. Two loads of one address at once share one request, and each gets its callback.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/assets/Bundle.h"
#include "host/assets/BundleManifest.h"
#include "host/assets/BundleRequest.h"
#include "host/core/Object.h"
#include "host/core/Task.h"

class AssetBundleRef {
public:
    AssetBundleRef(std::string url, int version) : version(version), url(std::move(url)) {}

    std::shared_ptr<host::Bundle> assetBundle;
    int version = 0;
    std::string url;
};

class AssetBundleLoader {
public:
    using BundleCallback = std::function<void(host::Bundle&)>;
    using ProgressCallback = std::function<void(float)>;

    static constexpr std::string_view PLATFORM_ANDROID = "Android";
    static constexpr std::string_view PLATFORM_WIN = "StandaloneWindows";
    static constexpr std::string_view PLATFORM_WEBGL = "WebGL";
    static constexpr std::string_view PLATFORM_IOS = "iOS";
    static constexpr std::string_view MANIFEST_ASSET = "AssetBundleManifest";

    // Empty until the manifest load has ended well.
    static inline std::shared_ptr<host::BundleManifest> assetBundleManifest;
    // Bundle address to the loaded bundle; one per address, the manifest bundle included.
    static inline std::map<std::string, AssetBundleRef, std::less<>> dictAssetBundleRefs;

    static std::string GetPlatform() { return std::string(PLATFORM_ANDROID); }

    // "jar:file://" + data path + "!/assets/" + "Android" + "/" + the name (lower-cased when asked).
    static std::string GetAssetBundleURL(std::string_view assetName, bool lowercaseStyle);

    // Starts the manifest load (bundle "Android", as written). The scene loader calls it once, when
    // it is created; the load is the loader's own, so it goes on whatever happens to the caller's
    // tasks.
    static void Init(host::Behaviour& hostBehaviour);

    // Loads the bundle at `path` without a hash and hands it to `callback`.
    static host::Task LoadManifest(std::string path, BundleCallback callback);
    // Keeps the bundle's "AssetBundleManifest" asset as the manifest.
    static void SetAssetbundleManifest(host::Bundle& ab);

    // Hands the bundle at `path` to `callback`, reporting the download progress (0..1) to
    // `progress`, which may be empty. Callers await it in their own task. When the load fails,
    // its error is logged and the callback is not called.
    static host::Task LoadAssetBundleCoroutine(std::string path, BundleCallback callback,
                                               ProgressCallback progress);

    // The cached bundle whose name is `name` in lower case, or nothing.
    static host::Bundle* GetAssetBunldeByName(std::string_view name);
    // The part of `p` after its last "/", lower-cased.
    static std::string GetAssetBundleNameFromPath(std::string_view p);

    // Unloads and forgets every cached bundle but the manifest bundle.
    static void UnloadAllAssetBundles(bool unloadLoadedObjects);
    static void UnloadAssetBundle(std::string_view path, bool unloadLoadedObjects);

    // Class-level state goes back to how a fresh process has it.
    static void ResetClassState();

    struct SharedLoad;

private:
    static host::Task AwaitLoad(std::shared_ptr<SharedLoad> load, BundleCallback callback,
                                ProgressCallback progress);
};
