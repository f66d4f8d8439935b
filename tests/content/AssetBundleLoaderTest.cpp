// The asset bundle loader: addresses, the manifest, the cache, shared loads and failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "host/assets/Assets.h"
#include "host/core/Host.h"
#include "host/formats/Sha256.h"
#include "tests/support/HostFixture.h"
#include "tests/support/PackageBundles.h"

namespace {

using namespace testsupport;
using Lines = std::vector<std::string>;

// Runs the static asset bundle loader on small bundles written into a test package and watches
// what it caches, hands over and logs. Loads are tasks started on an Owner, a bare behaviour, so
// stopping its tasks stands for a scene or panel going away in mid-load. Load notes each bundle
// and progress value it is given, and Settle steps frames until local loads are over. The cache
// and the manifest are static: the fixture resets them around each test, and Init must have asked
// for the manifest before a bundle load can succeed.
class Owner : public host::Behaviour {};

class AssetBundleLoaderTest : public HostTest {
protected:
    AssetBundleLoaderTest() {
        AssetBundleLoader::ResetClassState();
        hall = WriteBundle(packageDir, "hall",
                           {SceneEntry("scenes/Hall.json", R"({"objects": []})"),
                            TemplateEntry("Model", R"({"name": "Model"})")});
        skis = WriteBundle(packageDir, "skis", {TemplateEntry("skis", R"({"name": "skis"})")});
        // The entry for tampered is made from other bytes than the bundle written next, so its
        // hash cannot match.
        WriteManifest(packageDir, {{"hall", hall}, {"skis", skis}, {"tampered", "other bytes"}});
        WriteBundle(packageDir, "tampered", {TemplateEntry("x", "{}")});
        owner = MakeOwner("LevelLoader");
    }
    ~AssetBundleLoaderTest() override { AssetBundleLoader::ResetClassState(); }

    Owner* MakeOwner(const std::string& name) { return host->CreateObject(name)->AddComponent<Owner>(); }

    // Starts a load on `on`; what it hands over and reports is noted.
    void Load(Owner* on, const std::string& name, const std::string& tag = "") {
        on->StartTask(AssetBundleLoader::LoadAssetBundleCoroutine(
            AssetBundleLoader::GetAssetBundleURL(name, true),
            [this, tag](host::Bundle& b) {
                got.push_back(tag + b.Name());
                bundles.push_back(&b);
            },
            [this](float p) { progress.push_back(p); }));
    }
    // Twelve frames cover a manifest load followed by a bundle load that had to wait for it.
    void Settle(int frames = 12) { StepFrames(frames); }
    // The manifest comes from a bundle that is cached like the others, so "android" is listed once
    // it has loaded.
    std::vector<std::string> Cached() {
        std::vector<std::string> names;
        for (auto& [address, ref] : AssetBundleLoader::dictAssetBundleRefs)
            names.push_back(AssetBundleLoader::GetAssetBundleNameFromPath(address));
        return names;
    }

    std::string hall, skis;
    Owner* owner;
    std::vector<std::string> got;
    // Kept to compare identity; an entry must not be followed once its bundle has been unloaded.
    std::vector<host::Bundle*> bundles;
    std::vector<float> progress;
};

TEST_F(AssetBundleLoaderTest, AddressesAndNames) {
    std::string base = "jar:file://" + host::BundleRequest::DataPath() + "!/assets/Android/";
    EXPECT_EQ(AssetBundleLoader::GetAssetBundleURL("Skis_Wooden_1930", true), base + "skis_wooden_1930");
    // With false the case is kept. The manifest's address needs that, because its file is
    // Android/Android, while ordinary bundles are asked for in lower case.
    EXPECT_EQ(AssetBundleLoader::GetAssetBundleURL("Skis_Wooden_1930", false), base + "Skis_Wooden_1930");
    EXPECT_EQ(AssetBundleLoader::GetAssetBundleNameFromPath(base + "HallOfFame"), "halloffame");
    EXPECT_EQ(AssetBundleLoader::GetAssetBundleNameFromPath("plain"), "plain");
    EXPECT_EQ(AssetBundleLoader::GetPlatform(), "Android");
}

TEST_F(AssetBundleLoaderTest, ALoadBeforeTheManifestHasArrivedWaitsForItThenCaches) {
    AssetBundleLoader::Init(*owner);
    Load(owner, "Hall");
    // No frame has passed since Init, so the load just started has no manifest to check against
    // and must wait.
    EXPECT_FALSE(AssetBundleLoader::assetBundleManifest);
    Settle();
    EXPECT_EQ(got, (Lines{"hall"}));
    ASSERT_TRUE(AssetBundleLoader::assetBundleManifest);
    EXPECT_EQ(AssetBundleLoader::assetBundleManifest->GetAssetBundleHash("hall"), host::sha256::Hex(hall));
    EXPECT_EQ(Cached(), (Lines{"android", "hall"}));
    EXPECT_EQ(bundles[0]->LoadAsset("Model")->name, "Model");
    ASSERT_FALSE(progress.empty());
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    // Progress stops short of 1: the end of a load is told by the callback, so a caller must not
    // wait for a full value.
    EXPECT_LT(progress.back(), 1);
    EXPECT_EQ(owner->RunningTaskCount(), 0u);
    EXPECT_TRUE(log->Lines().empty());

    // Cached: the callback comes at once, with no progress, and the task ends one frame later.
    progress.clear();
    Load(owner, "hall", "again ");
    EXPECT_EQ(got, (Lines{"hall", "again hall"}));
    // A cached load hands out the same bundle object, not a second copy.
    EXPECT_EQ(bundles[1], bundles[0]);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(owner->RunningTaskCount(), 1u);
    host->Step(1.0f / 60);
    EXPECT_EQ(owner->RunningTaskCount(), 0u);
}

TEST_F(AssetBundleLoaderTest, StoppingTheSceneLoadersTasksDoesNotEndTheManifestLoad) {
    AssetBundleLoader::Init(*owner);
    // One frame puts the manifest load under way, so that stopping the owner's tasks hits it in
    // the middle.
    host->Step(1.0f / 60);
    owner->StopAllTasks();  // what the level-load listener does
    // With the owner gone as well, the manifest load cannot depend on the behaviour that was
    // passed to Init.
    host::Destroy(&owner->GetObject());
    Settle();
    ASSERT_TRUE(AssetBundleLoader::assetBundleManifest);
    EXPECT_NE(AssetBundleLoader::GetAssetBunldeByName("Android"), nullptr);
}

TEST_F(AssetBundleLoaderTest, TwoLoadsOfOneAddressShareOneLoadAndBothAreCalledBack) {
    AssetBundleLoader::Init(*owner);
    Settle();
    auto* panel = MakeOwner("ExhibitPanel");
    Load(owner, "skis", "stream ");
    // The first load is now in progress but not cached, so the panel's request has to join it.
    host->Step(1.0f / 60);
    Load(panel, "skis", "panel ");
    Settle();
    EXPECT_EQ(got, (Lines{"stream skis", "panel skis"}));
    EXPECT_EQ(bundles[0], bundles[1]);
    // The message is evaluated only when the check fails, so an empty log is never indexed.
    EXPECT_TRUE(log->Lines().empty()) << log->Lines()[0];

    // One of the two ended half-way: the other still gets the bundle.
    AssetBundleLoader::UnloadAllAssetBundles(true);
    // The cache was emptied just above; otherwise both loads would be answered from it at once and
    // nothing would be shared.
    got.clear();
    Load(owner, "skis", "stream ");
    Load(panel, "skis", "panel ");
    host->Step(1.0f / 60);
    // This stops the task that asked first. The shared load must carry on for the panel and still
    // end up in the cache.
    owner->StopAllTasks();
    Settle();
    EXPECT_EQ(got, (Lines{"panel skis"}));
    EXPECT_EQ(Cached(), (Lines{"android", "skis"}));
}

TEST_F(AssetBundleLoaderTest, AFailedLoadLogsItsErrorCallsNothingAndIsTriedAgainLater) {
    AssetBundleLoader::Init(*owner);
    Settle();
    std::string data = "jar:file://" + host::BundleRequest::DataPath() + "!/assets/";
    struct Case {
        std::string address;
        std::string line;
    };
    // The first two are turned down by the manifest: nowhere has no entry, and tampered has an
    // entry with another hash. The last address is put together by hand, since GetAssetBundleURL
    // would place the name under the platform folder.
    const Case cases[] = {
        {AssetBundleLoader::GetAssetBundleURL("nowhere", true),
         "info: Bundle nowhere is not in the bundle manifest"},
        {AssetBundleLoader::GetAssetBundleURL("tampered", true),
         "info: Bundle tampered does not match its hash in the manifest"},
        // Names that try to leave the package fail as a missing bundle does.
        {AssetBundleLoader::GetAssetBundleURL("../../../hall", true),
         "info: Bundle not found: " + AssetBundleLoader::GetAssetBundleURL("../../../hall", true)},
        {data + "../hall", "info: Bundle not found: " + data + "../hall"},
    };
    for (const auto& c : cases) {
        log->Clear();
        // Started directly and not through Load, because the cases hold full addresses. It also
        // shows that a null progress callback is accepted.
        owner->StartTask(AssetBundleLoader::LoadAssetBundleCoroutine(
            c.address, [&](host::Bundle&) { got.push_back("called"); }, nullptr));
        Settle();
        // Exactly one line per failure, so a case that logged twice or failed for another reason
        // would not pass.
        EXPECT_EQ(log->Lines(), (Lines{c.line})) << c.address;
        EXPECT_EQ(owner->RunningTaskCount(), 0u);
    }
    EXPECT_TRUE(got.empty());
    // A failure leaves no entry behind; a cached one would block the later attempt.
    EXPECT_EQ(Cached(), (Lines{"android"}));

    // Once the bundle matches its hash, the next load of the same address succeeds.
    std::string fixed = WriteBundle(packageDir, "tampered", {TemplateEntry("x", "{}")});
    WriteManifest(packageDir, {{"tampered", fixed}});
    // Drops the manifest held in memory, whose entry for tampered still has the old hash, so that
    // Init reads the rewritten one.
    AssetBundleLoader::ResetClassState();
    AssetBundleLoader::Init(*owner);
    Load(owner, "tampered");
    Settle();
    EXPECT_EQ(got, (Lines{"tampered"}));
}

TEST_F(AssetBundleLoaderTest, WithoutAManifestBundleLoadsEndCleanly) {
    // Removes only the manifest file; the hall bundle itself is still in the package.
    std::filesystem::remove(packageDir / "Android" / "Android");
    Load(owner, "hall");  // before any manifest load was asked for
    // With no manifest load to wait for, the task gives up within StartTask.
    EXPECT_EQ(owner->RunningTaskCount(), 0u);
    AssetBundleLoader::Init(*owner);
    Load(owner, "hall");
    // This load does wait, because Init has a manifest load running; it ends when that load fails.
    EXPECT_EQ(owner->RunningTaskCount(), 1u);
    Settle();
    EXPECT_EQ(owner->RunningTaskCount(), 0u);
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(AssetBundleLoader::assetBundleManifest);
    // The order tells the three apart: the load before Init, the manifest load, then the load that
    // waited for it.
    EXPECT_EQ(log->Lines(),
              (Lines{"info: Bundle hall cannot be loaded without the bundle manifest",
                     "info: Bundle not found: " + AssetBundleLoader::GetAssetBundleURL("Android", false),
                     "info: Bundle hall cannot be loaded without the bundle manifest"}));
}

TEST_F(AssetBundleLoaderTest, UnloadingAllKeepsTheManifest) {
    AssetBundleLoader::Init(*owner);
    Load(owner, "hall");
    Load(owner, "skis");
    Settle();
    ASSERT_EQ(Cached(), (Lines{"android", "hall", "skis"}));
    // The lookup takes the name in any case. The reference is a weak one that turns false once the
    // object is destroyed, which the check after unloading relies on.
    host::Ref<host::Object> model = AssetBundleLoader::GetAssetBunldeByName("HALL")->LoadAsset("Model");
    ASSERT_TRUE(model);

    AssetBundleLoader::UnloadAllAssetBundles(true);
    EXPECT_EQ(Cached(), (Lines{"android"}));
    EXPECT_FALSE(model);  // unloaded with its objects
    EXPECT_NE(AssetBundleLoader::GetAssetBunldeByName("android"), nullptr);
    EXPECT_NE(AssetBundleLoader::GetAssetBunldeByName("Android"), nullptr);
    EXPECT_EQ(AssetBundleLoader::GetAssetBunldeByName("hall"), nullptr);
    EXPECT_TRUE(AssetBundleLoader::assetBundleManifest);

    Load(owner, "skis");
    Settle();
    // False leaves loaded objects alone, but the bundle loses its cache entry all the same.
    AssetBundleLoader::UnloadAssetBundle(AssetBundleLoader::GetAssetBundleURL("skis", true), false);
    // An address that is not cached is passed over without effect.
    AssetBundleLoader::UnloadAssetBundle("not cached", true);
    EXPECT_EQ(Cached(), (Lines{"android"}));
}

TEST_F(AssetBundleLoaderTest, ABundleUnloadedBehindTheLoadersBackIsNotHandedOutButLoadedAgain) {
    AssetBundleLoader::Init(*owner);
    Load(owner, "skis");
    Settle();
    ASSERT_EQ(got, (Lines{"skis"}));
    host::Bundle* first = AssetBundleLoader::GetAssetBunldeByName("skis");
    ASSERT_NE(first, nullptr);

    // Unloads the bundle itself and not through the loader, so the cache is not told. The lookup
    // must notice that the entry is dead and return null.
    first->Unload(true);
    EXPECT_EQ(AssetBundleLoader::GetAssetBunldeByName("skis"), nullptr);
    Load(owner, "skis");
    Settle();
    ASSERT_EQ(got, (Lines{"skis", "skis"}));
    // Only the new bundle is used from here on; the pointer in first is stale.
    EXPECT_TRUE(bundles[1]->IsLoaded());
    EXPECT_NE(bundles[1]->LoadAsset("skis"), nullptr);
    EXPECT_EQ(AssetBundleLoader::GetAssetBunldeByName("skis"), bundles[1]);
}

TEST_F(AssetBundleLoaderTest, ALoadEndedByItsOwnerCachesNothing) {
    AssetBundleLoader::Init(*owner);
    Settle();
    Load(owner, "hall");
    // One frame brings the load under way, so stopping it has a request to end.
    host->Step(1.0f / 60);
    owner->StopAllTasks();
    // Frames after the stop give a late callback or cache entry the chance to appear.
    Settle();
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(Cached(), (Lines{"android"}));
    EXPECT_EQ(host::Assets::FindLoadedBundle("hall"), nullptr);  // the request went with the task
}

}  // namespace
