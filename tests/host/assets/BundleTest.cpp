// Bundles: loading over frames, what a bundle gives, failures, unloading and the file format.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "host/assets/Assets.h"
#include "host/assets/BundleManifest.h"
#include "host/assets/BundleRequest.h"
#include "host/core/Host.h"
#include "host/formats/Sha256.h"
#include "host/scene/Instantiate.h"
#include "host/scene/SceneManager.h"
#include "host/scene/TreePrinter.h"
#include "tests/support/HostFixture.h"
#include "tests/support/PackageBundles.h"
#include "tests/support/SceneProbe.h"
#include "tests/support/TestPictures.h"

namespace {

using namespace testsupport;

const char* MODEL = R"({"name": "Model", "children": [{"name": "Leg"}, {"name": "Top"}]})";
const char* ROW = R"({"name": "Row", "components": [{"type": "Probe", "fields": {"model": {"asset": "Model"},
                       "icon": {"asset": "Star"}, "target": {"ref": "leaf"}}}],
                      "children": [{"name": "Leaf", "id": "leaf"}]})";
const char* HALL = R"({"objects": [{"name": "Floor"}]})";

class BundleTest : public HostTest {
protected:
    std::string WriteHall(const std::string& name = "hall") {
        return WriteBundle(packageDir, name,
                           {SceneEntry("scenes/Hall.json", HALL), TemplateEntry("Row", ROW),
                            TemplateEntry("Model", MODEL), AssetEntry("Sprite/Star", PngFile(2, 2))});
    }
    // Steps until the request ends (at most `frames`); returns how many frames it took.
    int Finish(const std::shared_ptr<host::BundleRequest>& request, int frames = 10) {
        int taken = 0;
        while (!request->IsDone() && taken < frames) {
            host->Step(1.0f / 60);
            ++taken;
        }
        return taken;
    }
};

TEST_F(BundleTest, LoadsOverSeveralFramesAndGivesItsTemplatesAndScenes) {
    std::string bytes = WriteHall();
    auto request = host::BundleRequest::Load(BundleAddress("hall"), host::sha256::Hex(bytes));
    std::vector<float> progress{request->Progress()};
    while (!request->IsDone()) {
        host->Step(1.0f / 60);
        progress.push_back(request->Progress());
    }
    ASSERT_FALSE(request->Failed()) << request->Error();
    // Download progress rises over the frames of the read, then the load ends.
    ASSERT_EQ(progress.size(), 1u + host::BundleRequest::READ_STEPS);
    EXPECT_EQ(progress.front(), 0);
    for (size_t i = 1; i + 1 < progress.size(); ++i) {
        EXPECT_GT(progress[i], progress[i - 1]);
        EXPECT_LT(progress[i], 1);
    }
    EXPECT_EQ(progress.back(), 1);

    auto bundle = request->GetBundle();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), "hall");
    EXPECT_EQ(bundle->GetAllScenePaths(), (std::vector<std::string>{"scenes/Hall.json"}));
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Model", "Row", "Star"}));
    host::Object* model = bundle->LoadAsset("Model");
    host::Object* row = bundle->LoadAsset("Row");
    ASSERT_TRUE(model && row);
    EXPECT_EQ(host::TreePrinter::Print(*model), "- Model\n  - Leg\n  - Top\n");
    EXPECT_EQ(bundle->LoadAsset("Nothing"), nullptr);
    // Templates refer to each other and to the bundle's assets by name; they never come to life.
    auto* probe = row->GetComponent<Probe>();
    EXPECT_EQ(probe->model.Get(), model);
    ASSERT_TRUE(probe->icon);
    EXPECT_EQ(probe->icon.Get()->Type(), "Sprite");
    EXPECT_EQ(probe->target.Get(), row->FindChild("Leaf"));
    EXPECT_FALSE(row->ActiveInHierarchy());
    EXPECT_EQ(probe->countWhenCreated, -1);
    EXPECT_EQ(host->FindObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(bundle->LoadAsset<host::Asset>("Star").get(), probe->icon.Get());
    EXPECT_EQ(bundle->LoadAsset<host::BundleManifest>("Star"), nullptr);  // not of that kind
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(BundleTest, FailuresCarryAnErrorText) {
    std::string bytes = WriteHall();
    WriteHall("twin");
    host::WriteFileAtomically(packageDir / "Android" / "junk", "not a bundle");
    host::WriteFileAtomically(packageDir.parent_path() / "secret", bytes);  // outside the package
    std::string data = "jar:file://" + host::BundleRequest::DataPath() + "!/assets/";
    struct Case {
        std::string address;
        std::optional<std::string> hash;
        std::string error;
    };
    const Case cases[] = {
        {BundleAddress("missing"), std::nullopt, "Bundle not found: " + BundleAddress("missing")},
        {BundleAddress("hall"), std::string(64, '0'), "Bundle hall does not match its hash in the manifest"},
        {BundleAddress("junk"), std::nullopt, "Bundle junk cannot be read: not a bundle file"},
        {data + "Android/../../secret", std::nullopt, "Bundle not found: " + data + "Android/../../secret"},
        {data + "../secret", std::nullopt, "Bundle not found: " + data + "../secret"},
        {data + "Android/..", std::nullopt, "Bundle not found: " + data + "Android/.."},
        {data + "Android", std::nullopt, "Bundle not found: " + data + "Android"},
        {"jar:file:///etc!/assets/Android/hall", std::nullopt,
         "Bundle not found: jar:file:///etc!/assets/Android/hall"},
        {"https://example.org/hall", std::nullopt, "Bundle not found: https://example.org/hall"},
    };
    for (const auto& c : cases) {
        auto request = host::BundleRequest::Load(c.address, c.hash);
        EXPECT_FALSE(request->IsDone());  // failures come in a frame step too
        Finish(request);
        EXPECT_TRUE(request->Failed()) << c.address;
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(request->GetBundle(), nullptr);
    }

    // One bundle of a name at a time.
    auto first = host::BundleRequest::Load(BundleAddress("hall"));
    auto second = host::BundleRequest::Load(BundleAddress("hall"));
    Finish(first);
    Finish(second);
    EXPECT_FALSE(first->Failed());
    EXPECT_EQ(second->Error(), "Bundle hall is loaded already");
    EXPECT_EQ(host::Assets::LoadedBundles().size(), 1u);
}

TEST_F(BundleTest, ReleasingARequestInFlightAbandonsIt) {
    WriteHall();
    auto request = host::BundleRequest::Load(BundleAddress("hall"));
    host->Step(1.0f / 60);
    request.reset();
    StepFrames(host::BundleRequest::READ_STEPS + 1);
    EXPECT_TRUE(host::Assets::LoadedBundles().empty());
}

TEST_F(BundleTest, UnloadingDropsTemplatesAtOnceOrAtTheNextRelease) {
    WriteHall();
    WriteHall("other");
    auto load = [&](const std::string& name) {
        auto request = host::BundleRequest::Load(BundleAddress(name));
        Finish(request);
        return request->GetBundle();
    };
    auto hall = load("hall");
    host::Ref<host::Object> model = hall->LoadAsset("Model");
    std::shared_ptr<host::Asset> star = hall->LoadAsset<host::Asset>("Star");
    hall->Unload(true);
    EXPECT_FALSE(model);
    EXPECT_FALSE(star->IsAlive());
    EXPECT_FALSE(hall->IsLoaded());
    EXPECT_TRUE(hall->GetAllScenePaths().empty());

    auto other = load("other");
    model = other->LoadAsset("Model");
    host::Ref<host::Object> row = other->LoadAsset("Row");
    host::SpriteRef kept("Star", other->LoadAsset<host::Asset>("Star"));
    host::Object* copy = host::Instantiate(*row);
    other->Unload(false);
    EXPECT_EQ(other->LoadAsset("Model"), nullptr);
    EXPECT_TRUE(model);  // still there until unreferenced assets are released
    EXPECT_EQ(host::Assets::WaitingForRelease(), 2u);

    auto release = host::SceneManager::UnloadUnusedAssets();
    host->Step(1.0f / 60);
    EXPECT_FALSE(release->IsDone());
    EXPECT_TRUE(model);
    host->Step(1.0f / 60);
    EXPECT_TRUE(release->IsDone());
    EXPECT_FALSE(model);
    EXPECT_FALSE(row);
    EXPECT_TRUE(kept);  // referred to: kept
    EXPECT_EQ(host::Assets::WaitingForRelease(), 1u);
    ASSERT_TRUE(copy->IsAlive());  // copies never depend on their template
    EXPECT_EQ(copy->GetComponent<Probe>()->target.Get(), copy->FindChild("Leaf"));

    // A name that was unloaded can be loaded again.
    EXPECT_TRUE(load("hall"));
}

TEST_F(BundleTest, TheReleaseKeepsWhatAnyoneStillRefersToAndTakesItOnceNobodyDoes) {
    WriteHall();
    auto request = host::BundleRequest::Load(BundleAddress("hall"));
    Finish(request);
    std::shared_ptr<host::Bundle> hall = request->GetBundle();
    std::shared_ptr<host::Asset> held = hall->LoadAsset<host::Asset>("Star");
    ASSERT_TRUE(held);
    // A scene's field refers to it as well.
    auto kept = std::make_unique<host::SpriteRef>("Star", held);
    hall->Unload(false);

    auto release = [&] {
        auto op = host::SceneManager::UnloadUnusedAssets();
        StepFrames(3);
        ASSERT_TRUE(op->IsDone());
    };
    release();
    EXPECT_TRUE(held->IsAlive());
    EXPECT_TRUE(*kept);
    kept.reset();
    release();
    EXPECT_TRUE(held->IsAlive()) << "still held here";
    EXPECT_EQ(host::Assets::WaitingForRelease(), 1u);

    std::weak_ptr<host::Asset> watch = held;
    host::Asset* star = held.get();
    held.reset();
    ASSERT_FALSE(watch.expired()) << "only the release list holds it now";
    EXPECT_TRUE(star->IsAlive());
    release();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(host::Assets::WaitingForRelease(), 0u);
}

TEST_F(BundleTest, TheFileFormatRejectsWhatItDidNotWrite) {
    std::vector<host::BundleEntry> entries;
    std::string error;
    std::string good =
        host::BundleFile::Encode({SceneEntry("scenes/A.json", "{}"), AssetEntry("Sprite/S", "[]")});
    ASSERT_TRUE(host::BundleFile::Decode(good, entries, error)) << error;
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, "Sprite/S");
    EXPECT_EQ(entries[1].bytes, "[]");
    for (std::string bad : {std::string(""), std::string("museum-bundle 2\n"),
                            std::string("museum-bundle 1\nscene a.json 2\n{}"),       // no closing newline
                            std::string("museum-bundle 1\nscene a.json 9\n{}\n"),     // longer than the file
                            std::string("museum-bundle 1\nscene ../a.json 2\n{}\n"),  // leaves the bundle
                            std::string("museum-bundle 1\nscene scenes/ 2\n{}\n"),    // names a folder
                            std::string("museum-bundle 1\nasset Sprite/ 2\n[]\n"),
                            std::string("museum-bundle 1\nscene scenes//a.json 2\n{}\n"),
                            std::string("museum-bundle 1\nmodel a.json 2\n{}\n"),  // unknown kind
                            std::string("museum-bundle 1\nasset NoType 2\n{}\n"),  // asset without a type
                            std::string("museum-bundle 1\nscene a.json -2\n{}\n"),
                            std::string("museum-bundle 1\nscene a.json\n")}) {
        EXPECT_FALSE(host::BundleFile::Decode(bad, entries, error)) << bad;
    }
}

}  // namespace

namespace {

TEST_F(BundleTest, BrokenOrLoopingTemplatesFailAloneWithoutCrashing) {
    // A template that is no object cannot be read; the others of the bundle still are.
    WriteBundle(packageDir, "odd",
                {TemplateEntry("Bad", "[]"), TemplateEntry("Model", MODEL), TemplateEntry("Zed", "[1]")});
    auto request = host::BundleRequest::Load(BundleAddress("odd"));
    Finish(request);
    ASSERT_FALSE(request->Failed()) << request->Error();
    EXPECT_NE(request->GetBundle()->LoadAsset("Model"), nullptr);
    EXPECT_EQ(request->GetBundle()->LoadAsset("Bad"), nullptr);

    // A package template that refers to itself finds nothing for itself instead of looping.
    std::filesystem::create_directories(packageDir / "templates");
    std::ofstream(packageDir / "templates" / "Loop.json")
        << R"({"name": "Loop", "components": [{"type": "Probe", "fields": {"model": {"asset": "Loop"}}}]})";
    host::Object* loop = host::Assets::PackageTemplate("Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->GetComponent<Probe>()->model.Get(), nullptr);

    // A template root destroyed by someone is simply gone for later look-ups.
    host::Object* model = request->GetBundle()->LoadAsset("Model");
    host::Destroy(model);
    host->Step(1.0f / 60);
    EXPECT_EQ(request->GetBundle()->LoadAsset("Model"), nullptr);
    host::Destroy(loop);
    host->Step(1.0f / 60);
    EXPECT_EQ(host::Assets::PackageTemplate("Loop"), nullptr);
}

}  // namespace
