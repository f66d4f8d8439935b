// What the scene loader lets go of before a scene load and on low memory, and how one load gives
// way to the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "content/Constants.h"
#include "content/DownloadedSpriteCache.h"
#include "content/EventManager.h"
#include "content/ObjectPooler.h"
#include "host/assets/Assets.h"
#include "host/media/Sprite.h"
#include "host/media/Texture.h"
#include "host/scene/SceneManager.h"
#include "tests/support/AppHost.h"
#include "world/halls/LevelLoader.h"

namespace {

class SceneLoadCleanUpTest : public testsupport::AppTest {
protected:
    // A bundle unloaded without its objects leaves its template waiting for the next release.
    void LeaveATemplateWaitingForRelease() {
        bool loaded = false;
        auto* on = host->CreateObject("Loads")->AddComponent<host::Behaviour>();
        host::Task load = AssetBundleLoader::LoadAssetBundleCoroutine(
            AssetBundleLoader::GetAssetBundleURL("start_gate", true),
            [&](host::Bundle& bundle) {
                bundle.Unload(false);
                loaded = true;
            },
            nullptr);
        on->StartTask(std::move(load));
        ASSERT_TRUE(StepUntil([&] { return loaded; }));
        ASSERT_GT(host::Assets::WaitingForRelease(), 0u);
    }
    // A pool with one copy in use and one free, and a cached picture.
    void HoldAPictureAndPoolCopies() {
        ObjectPooler& pool = *ObjectPooler::instance;
        host::Object* row = host->CreateObject("Row");
        inUse = pool.GetPooledObject(row);
        inUse->SetActive(true);
        free = pool.GetPooledObject(row);
        ASSERT_EQ(pool.pooledObjectsList.at(0).size(), 2u);
        picture = host::Sprite::Create(host::Texture::Create(4, 4));
        DownloadedSpriteCache::AddSprite("https://morvane.example/a.png", picture.Get());
    }
    std::vector<std::string> Errors() const { return log->LinesAt(host::LogLevel::Error); }

    host::Ref<host::Object> inUse, free;
    host::Ref<host::Sprite> picture;
};

TEST_F(SceneLoadCleanUpTest, ASceneLoadLetsGoOfPicturesFreeCopiesAndAssetsThenCollectsOnce) {
    BootToMenu();
    LeaveATemplateWaitingForRelease();
    HoldAPictureAndPoolCopies();
    const int collections = host::SceneManager::GarbageCollections();

    Loader().LoadScene("Track", SceneType::MuseumScene);
    // The load's first step has run: pictures and free copies are gone, the release has begun.
    EXPECT_TRUE(DownloadedSpriteCache::spriteCache.empty());
    EXPECT_FALSE(picture);
    ObjectPooler& pool = *ObjectPooler::instance;
    ASSERT_EQ(pool.pooledObjectsList.at(0).size(), 1u);
    EXPECT_EQ(pool.pooledObjectsList[0][0], inUse);
    EXPECT_TRUE(free) << "forgotten by the pool, not destroyed";

    // The collection waits for the release, and comes in the frame the release ends.
    int frames = 0;
    while (host::Assets::WaitingForRelease() > 0 && frames < 30) {
        EXPECT_EQ(host::SceneManager::GarbageCollections(), collections) << "frame " << frames;
        StepFrames(1);
        ++frames;
    }
    EXPECT_EQ(host::Assets::WaitingForRelease(), 0u);
    EXPECT_GT(frames, 0) << "the release takes frames";
    EXPECT_EQ(host::SceneManager::GarbageCollections(), collections + 1);

    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(ActiveScene(), "Track");
    EXPECT_EQ(host::SceneManager::GarbageCollections(), collections + 1);
    EXPECT_TRUE(Errors().empty()) << Errors()[0];
}

TEST_F(SceneLoadCleanUpTest, LowMemoryReleasesTheAssetsThatNothingRefersTo) {
    BootToMenu();
    LeaveATemplateWaitingForRelease();
    host::SceneManager::RaiseLowMemory();
    StepFrames(2);
    EXPECT_EQ(host::Assets::WaitingForRelease(), 0u);
    EXPECT_EQ(ActiveScene(), "MinimapScene");
}

// A second load asked for a frame after the first ends the first: the visitor lands on the second.
TEST_F(SceneLoadCleanUpTest, TheLastSceneAskedForIsTheOneThatComes) {
    BootToMenu();
    std::vector<std::string> scenes;
    Loader().LoadScene("Track", SceneType::MuseumScene);
    StepFrames(1);
    Loader().LoadScene("HallOfFame", SceneType::MuseumScene);
    EXPECT_EQ(Loader().RunningTaskCount(), 1u);
    for (int i = 0; i < 300 && Loader().RunningTaskCount() > 0; ++i) {
        StepFrames(1);
        if (scenes.empty() || scenes.back() != ActiveScene()) scenes.push_back(ActiveScene());
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"MinimapScene", "HallOfFame"}));
    EXPECT_EQ(Loader().RunningTaskCount(), 0u);
    EXPECT_TRUE(Errors().empty()) << Errors()[0];
    StepFrames(30);
    EXPECT_EQ(ActiveScene(), "HallOfFame");
}

// While the loader is disabled, "LEVEL_LOAD_EVENT" reaches it no more.
TEST_F(SceneLoadCleanUpTest, ADisabledLoaderDoesNotHearTheLevelLoadEvent) {
    BootToMenu();
    Loader().LoadScene("Track", SceneType::MuseumScene);
    StepFrames(1);
    Loader().SetEnabled(false);
    EventManager::TriggerEvent(Constants::LEVEL_LOAD_EVENT);
    EXPECT_EQ(Loader().RunningTaskCount(), 1u) << "the load goes on";
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(ActiveScene(), "Track");

    Loader().SetEnabled(true);
    Loader().LoadScene("HallOfFame", SceneType::MuseumScene);
    StepFrames(1);
    EventManager::TriggerEvent(Constants::LEVEL_LOAD_EVENT);
    EXPECT_EQ(Loader().RunningTaskCount(), 0u) << "heard again once enabled";
    EXPECT_TRUE(Errors().empty()) << Errors()[0];
}

}  // namespace
