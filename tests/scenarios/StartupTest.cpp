// The app from its first scene: the content, the menu scene, the halls from their bundles, the
// way back, and what the scene loader releases on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "content/Constants.h"
#include "content/DataManager.h"
#include "content/DownloadedSpriteCache.h"
#include "content/EventManager.h"
#include "content/ObjectPooler.h"
#include "host/assets/Resources.h"
#include "host/media/Sprite.h"
#include "host/media/Texture.h"
#include "host/physics/Collider.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/Instantiate.h"
#include "host/scene/PersistentObject.h"
#include "host/scene/SceneManager.h"
#include "tests/support/AppHost.h"
#include "tests/support/PackageBundles.h"
#include "world/halls/LevelLoader.h"
#include "world/halls/LoaderScene.h"

namespace {

using testsupport::AppTest;

// Boots the app inside the test process and steps it frame by frame, from the first scene through
// the menu into the halls and back. Most tests boot, ask the level loader for a scene, step until
// it has finished, and then look at the active scene, the loading panel, the interface root and
// the log. Tests that need a broken or extended package change a copy of it before booting. The
// halls are listed in the order of their ids, 1 to 5, which one test relies on.
const char* const HALLS[] = {"Track", "HallOfFame", "SecretHall", "HouseOfOrigins", "ModernHallOfBiathlon"};

class StartupTest : public AppTest {
protected:
    // An object that has been destroyed counts as not shown, so callers need no check of their
    // own.
    bool Shown(const host::Ref<host::Object>& object) const { return object && object->ActiveSelf(); }
    // The tests print the first error next to a check for emptiness. The message is evaluated only
    // when that check fails, so the index is not used on an empty list.
    std::vector<std::string> Errors() const { return log->LinesAt(host::LogLevel::Error); }
    // Warnings but those of a hall set-up for controllers that the scenes do not hold.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> warnings = log->LinesAt(host::LogLevel::Warning);
        // Lines are dropped on an exact match, so a similar warning with more text in it still
        // fails the tests that use this.
        std::erase_if(warnings, [](const std::string& line) {
            for (const char* missing : {"There is no TourController to place the guide",
                                        "The player has no FirstPersonController for the footstep sounds",
                                        "There is no LevelAudioController to set the reverb",
                                        "The player has no particle effect for the snow"})
                if (line == std::string("warning: ") + missing) return true;
            return false;
        });
        return warnings;
    }
};

// The first scene's interface is kept one file per panel: each file of the folder is placed once,
// so none lies unused while a maintainer edits it.
TEST_F(StartupTest, EveryInterfaceFileIsPlacedOnceByTheFirstScene) {
    const std::filesystem::path package = MUSEUM_PACKAGE_DIR;
    // A multiset keeps duplicates, so a file placed twice counts twice and no longer matches its
    // single entry in the folder listing.
    std::multiset<std::string> placed;
    // The walk calls itself by name, which needs a std::function declared before the lambda is
    // bound; a plain auto lambda could not do so.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& entry) {
        if (entry.contains("place")) {
            std::string path = entry["place"].get<std::string>();
            placed.insert(path);
            // The placed file is walked as an entry of its own, so files that it places in turn
            // are counted as well.
            walk(nlohmann::json::parse(std::ifstream(package / path)));
        }
        for (const auto& child : entry.value("children", nlohmann::json::array())) walk(child);
    };
    auto scene = nlohmann::json::parse(std::ifstream(package / "scenes/Startup.json"));
    for (const auto& root : scene["objects"]) walk(root);
    std::multiset<std::string> files;
    // The names are given the same "interface/" prefix as the scene's entries, so that both sets
    // can be compared as text.
    for (const auto& file : std::filesystem::directory_iterator(package / "interface"))
        files.insert("interface/" + file.path().filename().string());
    EXPECT_EQ(placed, files);
}

TEST_F(StartupTest, ContentLoadedInTheFirstFrameBringsTheMenuSceneInThatStep) {
    Boot();
    // Booting runs no frame of the content load yet, which makes the single step below the one
    // being measured.
    ASSERT_FALSE(DataManager::loadFinished);
    ASSERT_EQ(ActiveScene(), FIRST_SCENE);
    EXPECT_EQ(Loader().RunningTaskCount(), 0u);

    // The offline catalogue loads in the store's first frame; the menu load starts in the same step.
    StepFrames(1);
    EXPECT_TRUE(DataManager::loadFinished);
    // The one running task is the menu load, begun within the step that finished the content.
    EXPECT_EQ(Loader().RunningTaskCount(), 1u);
    EXPECT_TRUE(Shown(Loader().loadingPanel));

    ASSERT_TRUE(StepUntilLoaded()) << Tree();
    EXPECT_EQ(ActiveScene(), "MinimapScene");
    EXPECT_FALSE(Shown(Loader().loadingPanel));
    EXPECT_FALSE(Shown(Loader().mainUI));
    EXPECT_EQ(host->FindObjectOfType<LoaderScene>(true), nullptr) << "the first scene has gone";
    EXPECT_TRUE(Errors().empty()) << Errors()[0];
    EXPECT_TRUE(log->LinesAt(host::LogLevel::Warning).empty()) << log->LinesAt(host::LogLevel::Warning)[0];
}

TEST_F(StartupTest, LoaderSceneWaitsForTheContentAndAsksForTheMenuInTheFrameAfter) {
    // The store is disabled before the first step, because its load would finish in that very
    // frame.
    Boot();
    // The store never starts its load: the flag stays down until the test raises it.
    DataManager::instance->SetEnabled(false);
    // Several frames go by with no task started, which shows that the loader scene waits for the
    // flag and not for a number of frames.
    StepFrames(5);
    EXPECT_EQ(Loader().RunningTaskCount(), 0u);
    EXPECT_EQ(ActiveScene(), FIRST_SCENE);

    DataManager::loadFinished = true;
    StepFrames(1);
    EXPECT_EQ(Loader().RunningTaskCount(), 1u);
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(ActiveScene(), "MinimapScene");
}

TEST_F(StartupTest, LevelLoadEventEndsTheLoaderTasksButNotTheManifestLoad) {
    Boot();
    StepFrames(1);  // the menu load has started, the manifest is still on its way
    // The count is 1 although two loads are under way: the manifest does not run as one of the
    // loader's tasks, and that is why the event cannot end it.
    ASSERT_EQ(Loader().RunningTaskCount(), 1u);
    ASSERT_FALSE(AssetBundleLoader::assetBundleManifest);

    EventManager::TriggerEvent(Constants::LEVEL_LOAD_EVENT);
    EXPECT_EQ(Loader().RunningTaskCount(), 0u);
    // These frames serve two checks: the ended load had time to switch the scene and did not, and
    // the manifest had time to arrive.
    StepFrames(30);
    EXPECT_EQ(ActiveScene(), FIRST_SCENE) << "the ended load switched no scene";
    EXPECT_TRUE(AssetBundleLoader::assetBundleManifest);

    // A fresh request works after the event, so ending the tasks leaves the loader usable.
    Loader().LoadMenu();
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(ActiveScene(), "MinimapScene");
    EXPECT_TRUE(Errors().empty()) << Errors()[0];
}

TEST_F(StartupTest, LoadingBarShowsNothingThenTheBundleThenTheSceneAndThePanelGoes) {
    BootToMenu();
    host::Slider& bar = *Loader().loadingSlider;
    std::vector<float> values;
    // The listener is added once the menu has come, so the values of the menu's own load are not
    // among those collected.
    bar.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    std::vector<bool> panelShown;

    Loader().LoadScene("Track", SceneType::MuseumScene);
    // Until the scene load ends; the hall's exhibits stream in after it.
    while ((ActiveScene() != "Track" || Shown(Loader().loadingPanel)) && panelShown.size() < 300) {
        panelShown.push_back(Shown(Loader().loadingPanel));
        StepFrames(1);
    }
    ASSERT_EQ(ActiveScene(), "Track");

    // 0 as the load begins, the bundle's download fraction climbing, then the scene load's.
    ASSERT_GE(values.size(), 5u);
    EXPECT_EQ(values.front(), 0.0f);
    size_t i = 1;
    // The bundle part ends at the next 0, where the scene load begins. With the values 0, 0.4,
    // 0.8, 0, 1/3, 2/3 the loop stops at i = 3, and the rest is the scene's part.
    for (; i < values.size() && values[i] > 0; ++i) {
        EXPECT_LT(values[i], 1.0f);
        // The first fraction has just the opening 0 before it, so comparing starts with the
        // second.
        if (i > 1) {
            EXPECT_GT(values[i], values[i - 1]);
        }
    }
    EXPECT_GE(i, 2u) << "no bundle progress";
    std::vector<float> scene(values.begin() + static_cast<long>(i), values.end());
    // The floats can be compared exactly as long as they come from the same divisions by 3.
    EXPECT_EQ(scene, (std::vector<float>{0.0f, 1.0f / 3, 2.0f / 3}));
    EXPECT_EQ(bar.Value(), 2.0f / 3) << "the bar is not filled at the end, the panel goes";
    EXPECT_TRUE(std::all_of(panelShown.begin(), panelShown.end(), [](bool b) { return b; }));
    EXPECT_FALSE(Shown(Loader().loadingPanel));
}

TEST_F(StartupTest, EveryHallComesFromItsBundleWithItsPointsAndTheInterfaceRootShowsOnlyThere) {
    BootToMenu();
    EXPECT_FALSE(Shown(Loader().mainUI));
    // -1 stands for a scene without a row in the table; the reverse lookup gives an empty name for
    // an unknown id, as checked at the end.
    EXPECT_EQ(Loader().GetCurrentSceneId(), -1) << "the table does not list the menu scene";
    for (const char* hall : HALLS) {
        LoadAndWait(hall);
        ASSERT_EQ(ActiveScene(), hall);
        EXPECT_TRUE(Shown(Loader().mainUI)) << hall;
        EXPECT_FALSE(Shown(Loader().loadingPanel)) << hall;
        EXPECT_EQ(Loader().GetCurrentSceneId(), Loader().GetSceneId(hall));
        EXPECT_EQ(Loader().GetSceneName(Loader().GetSceneId(hall)), hall);
        for (auto tag : {Constants::SPAWN_TAG, Constants::GUIDE_POINT_TAG}) {
            host::Object* point = host->FindWithTag(tag);
            ASSERT_NE(point, nullptr) << hall << " " << tag;
            // The points must belong to the hall itself, not to a scene that was left behind or to
            // the persistent one.
            EXPECT_EQ(point->GetScene(), &host->ActiveScene());
        }
        // The bundle stays loaded during the visit to its hall and is gone once the menu is back,
        // so bundles do not pile up over a visit.
        EXPECT_NE(AssetBundleLoader::GetAssetBunldeByName(hall), nullptr) << hall;

        LoadAndWait("MinimapScene");
        EXPECT_FALSE(Shown(Loader().mainUI)) << hall;
        EXPECT_EQ(AssetBundleLoader::GetAssetBunldeByName(hall), nullptr) << "left with the hall";
    }
    // One row per hall, ids as the catalogue has them.
    std::vector<int> ids;
    for (const char* hall : HALLS) ids.push_back(Loader().GetSceneId(hall));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
    // The ids run from 1 to 5, so 6 is the first that no hall has.
    EXPECT_EQ(Loader().GetSceneName(6), "");
    EXPECT_TRUE(Errors().empty()) << Errors()[0];
    EXPECT_TRUE(Warnings().empty()) << Warnings()[0];
}

TEST_F(StartupTest, TheMinigameAndTheTrackViewerAreNoHallsHowEverTheyAreAskedFor) {
    BootToMenu();
    // A control that names only the scene runs the loader's operation by name.
    auto byName = [&](const char* scene) {
        // The operation found by name takes the scene alone, without a scene type, so the loader
        // has to tell by itself that these scenes are no halls.
        host::ComponentRegistry::FindOperation(Loader(), "LoadScene")->call(Loader(), std::string(scene));
    };
    struct Way {
        const char* scene;
        std::function<void()> ask;
    };
    const Way ways[] = {
        {"MiniGame", [&] { Loader().StartMinigame(); }},
        {"MinimapTrack", [&] { Loader().StartVenueViewer(); }},
        {"MiniGame", [&] { byName("MiniGame"); }},
        {"MinimapTrack", [&] { byName("MinimapTrack"); }},
    };
    for (const Way& way : ways) {
        // Clearing the log ties the check for the warning to this way of asking.
        log->Clear();
        way.ask();
        ASSERT_TRUE(StepUntilLoaded()) << way.scene;
        ASSERT_EQ(ActiveScene(), way.scene);
        EXPECT_FALSE(Shown(Loader().mainUI)) << way.scene;
        EXPECT_FALSE(log->Contains(std::string("warning: ") + way.scene + " has no row in the scene table"))
            << way.scene;
        // Going back to the menu matters because two ways lead to the same scene; without it the
        // second could pass on the scene left by the first.
        LoadAndWait("MinimapScene");
    }
}

TEST_F(StartupTest, WhatLivesAcrossScenesStaysOnceAndTheHallGoes) {
    BootToMenu();
    // The parent of the loader is the root that is kept across scenes.
    host::Ref<host::Object> systems = Loader().GetObject().Parent();
    host::Ref<EventManager> hub = EventManager::instance();
    host::Ref<LevelLoader> loader = &Loader();
    ASSERT_TRUE(hub);
    LoadAndWait("HallOfFame");
    host::Ref<host::Object> respawn = host->FindWithTag(Constants::SPAWN_TAG);
    ASSERT_TRUE(respawn);

    // An exhibit model from its own bundle, placed in the hall, goes with it.
    host::Object* modelTemplate = nullptr;
    // The load runs on an object in the hall, not on the level loader, whose running tasks are
    // what the waits for a scene load look at.
    auto* on = host->CreateObject("Loads")->AddComponent<host::Behaviour>();
    host::Task load = AssetBundleLoader::LoadAssetBundleCoroutine(
        AssetBundleLoader::GetAssetBundleURL("start_gate", true),
        [&](host::Bundle& bundle) { modelTemplate = bundle.LoadAsset("start_gate"); }, nullptr);
    on->StartTask(std::move(load));
    ASSERT_TRUE(StepUntil([&] { return modelTemplate != nullptr; }));
    host::Ref<host::Object> model =
        host::Instantiate(*modelTemplate, {3, 0, 2}, host::Quaternion::Identity());
    ASSERT_TRUE(model);

    LoadAndWait("MinimapScene");
    EXPECT_FALSE(respawn);
    EXPECT_FALSE(model);
    EXPECT_TRUE(systems);
    EXPECT_EQ(EventManager::instance(), hub.Get());
    EXPECT_EQ(LevelLoader::instance, loader);

    // The first scene once more: its second set of systems destroys itself.
    auto again = host::SceneManager::LoadSceneAsync(FIRST_SCENE);
    ASSERT_TRUE(StepUntil([&] { return again->IsDone(); }));
    // The extra frame gives the second set time to destroy itself before the objects are counted.
    StepFrames(1);
    EXPECT_TRUE(systems);
    EXPECT_EQ(host::PersistentObject::instance->GetObject().name, "Systems");
    // One root and one level loader show that the duplicate has gone, and the comparison below
    // that the first loader is still the registered one.
    EXPECT_EQ(host->PersistentScene().Roots().size(), 1u) << Tree();
    EXPECT_EQ(host->FindObjectsOfType<LevelLoader>(true).size(), 1u) << Tree();
    EXPECT_EQ(LevelLoader::instance, loader);
}

TEST_F(StartupTest, LevelExitShowsTheConfirmationWhileTheVisitorIsInsideAndLeadsToTheNextHall) {
    BootToMenu();
    LoadAndWait("SecretHall");
    host::Object* exit = host->ActiveScene().Roots().at(0)->FindChild("LevelExit");
    ASSERT_NE(exit, nullptr) << Tree();
    host::Vector3 inside = exit->GetTransform().Position();
    host::Vector3 start = host->FindWithTag(Constants::SPAWN_TAG)->GetTransform().Position();

    // Both bodies start at the spawn point, outside the exit, so that moving them into it counts
    // as entering. They differ only in name and tag.
    auto body = [&](const char* tag) {
        host::Object* o = host->CreateObject(std::string("Visitor ") + tag);
        o->tag = tag;
        o->GetTransform().localPosition = start;
        o->AddComponent<host::SphereCollider>()->radius = 0.4f;
        return o->AddComponent<host::Rigidbody>();
    };
    host::Rigidbody* stranger = body("Untagged");
    host::Rigidbody* visitor = body("LevelTransition");
    host::Ref<host::Object> panel = Loader().loadingConfirmationPanel;
    StepFrames(2);
    EXPECT_FALSE(Shown(panel));

    // The stranger stays in the exit from here on, so the rounds below also show that the panel
    // closes when the visitor leaves, whoever else is inside.
    stranger->MovePosition(inside);
    StepFrames(2);
    EXPECT_FALSE(Shown(panel)) << "only the tagged visitor is offered the way out";

    // The second round shows that the exit works again after it has been left once.
    for (int round = 0; round < 2; ++round) {
        visitor->MovePosition(inside);
        StepFrames(2);
        EXPECT_TRUE(Shown(panel)) << round;
        EXPECT_EQ(Loader().sceneToLoad, "HouseOfOrigins");
        visitor->MovePosition(start);
        StepFrames(2);
        EXPECT_FALSE(Shown(panel)) << round;
    }

    // Confirming uses the scene that entering the exit put into the loader, so the visitor has to
    // be inside once more.
    visitor->MovePosition(inside);
    StepFrames(2);
    Loader().ConfirmLoading();
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(ActiveScene(), "HouseOfOrigins");
    EXPECT_TRUE(Shown(Loader().mainUI)) << "a hall shows the interface root";
    EXPECT_TRUE(Errors().empty()) << Errors()[0];
}

TEST_F(StartupTest, LowMemoryDropsThePicturesAndThePoolsFreeCopies) {
    BootToMenu();
    ObjectPooler& pool = *ObjectPooler::instance;
    host::Object* row = host->CreateObject("Row");
    host::Ref<host::Object> inUse = pool.GetPooledObject(row);
    // The pool takes an active copy to be in use. Without this line the next request could hand
    // out the same object again, and there would be no free copy to drop.
    inUse->SetActive(true);
    host::Ref<host::Object> free = pool.GetPooledObject(row);
    ASSERT_NE(inUse, free);
    ASSERT_EQ(pool.pooledObjectsList.at(0).size(), 2u);
    host::Ref<host::Sprite> picture = host::Sprite::Create(host::Texture::Create(4, 4));
    DownloadedSpriteCache::AddSprite("https://morvane.example/a.png", picture.Get());
    int collections = host::SceneManager::GarbageCollections();

    // No frame is stepped after this call, so the checks below hold only if the clean-up happens
    // at once, within the call.
    host::SceneManager::RaiseLowMemory();
    EXPECT_TRUE(DownloadedSpriteCache::spriteCache.empty());
    EXPECT_FALSE(picture);
    ASSERT_EQ(pool.pooledObjectsList.at(0).size(), 1u);
    // The copy in use remains in the pool's list, so the pool still knows it when it is switched
    // off later.
    EXPECT_EQ(pool.pooledObjectsList[0][0], inUse);
    EXPECT_TRUE(free) << "dropped by the pool, not destroyed";
    EXPECT_EQ(host::SceneManager::GarbageCollections(), collections + 1);
    EXPECT_EQ(ActiveScene(), "MinimapScene");
    EXPECT_NE(AssetBundleLoader::GetAssetBunldeByName("minimapscene"), nullptr) << "bundles stay";
}

// A hall that cannot come: the error is logged, the panel hidden and the menu scene loaded.
TEST_F(StartupTest, HallThatCannotBeLoadedLeadsBackToTheMenu) {
    // The copy is made before booting, so the app starts on the package that this test changes.
    auto package = CopyPackage();
    // The extra bytes change the bundle while the manifest stays as it was, so the file no longer
    // fits its entry. Bundle files carry the scene's name in lower case.
    std::ofstream(package / "Android" / "halloffame", std::ios::binary | std::ios::app) << "tampered";
    BootToMenu();
    LoadAndWait("Track");
    struct Case {
        const char* scene;
        const char* error;
    };
    // The three names stand for a changed bundle, one that does not exist, and a name that leads
    // out of the bundle folder. They must end alike.
    for (const Case& c :
         {Case{"HallOfFame", "error: Scene HallOfFame cannot be loaded: its bundle could not be loaded"},
          Case{"NoSuchHall", "error: Scene NoSuchHall cannot be loaded: its bundle could not be loaded"},
          Case{"../db_local", "error: Scene ../db_local cannot be loaded: its bundle could not be loaded"}}) {
        log->Clear();
        Loader().LoadScene(c.scene, SceneType::MuseumScene);
        ASSERT_TRUE(StepUntilLoaded()) << c.scene;
        // The whole list is compared, so the fallback to the menu may not log an error of its own.
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
        EXPECT_EQ(ActiveScene(), "MinimapScene") << c.scene;
        EXPECT_FALSE(Shown(Loader().loadingPanel)) << c.scene;
        EXPECT_FALSE(Shown(Loader().mainUI)) << c.scene;
        // Each case starts from a hall; otherwise the menu would be active already and arriving
        // there would prove nothing.
        LoadAndWait("Track");
    }
}

TEST_F(StartupTest, MenuSceneThatCannotBeLoadedLeavesTheVisitorWhereTheyAre) {
    auto package = CopyPackage();
    std::filesystem::remove(package / "Android" / "minimapscene");
    Boot();
    // The menu cannot come in this test, so it boots and waits for the content and the loader in
    // two steps of its own.
    ASSERT_TRUE(StepUntil([&] { return DataManager::loadFinished; }));
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(ActiveScene(), FIRST_SCENE);
    EXPECT_FALSE(Shown(Loader().loadingPanel));
    // A single error means that the failed menu load did not fall back to the menu once more.
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "error: Scene MinimapScene cannot be loaded: its bundle could not be loaded"});

    // In a hall, the visitor stays in the hall.
    LoadAndWait("HouseOfOrigins");
    ASSERT_EQ(ActiveScene(), "HouseOfOrigins");
    Loader().LoadMenu();
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(ActiveScene(), "HouseOfOrigins");
    EXPECT_FALSE(Shown(Loader().loadingPanel));
    // A failed load must leave the interface of the hall as it was, since the visitor goes on
    // there.
    EXPECT_TRUE(Shown(Loader().mainUI));
}

TEST_F(StartupTest, AMenuBundleWhoseSceneCannotBeReadIsNotAskedForAgainAndAgain) {
    auto package = CopyPackage();
    // The menu's bundle holds a broken scene under another name than the menu's.
    testsupport::WriteBundle(package, "minimapscene", {testsupport::SceneEntry("scenes/Menu.json", "{")});
    // The manifest is written anew from the files as they are now, so the changed bundle fits its
    // entry. The file named like the folder is the manifest itself and is left out.
    std::map<std::string, std::string> bundles;
    for (auto& file : std::filesystem::directory_iterator(package / "Android"))
        if (file.path().filename() != "Android")
            bundles[file.path().filename().string()] = *host::ReadFile(file.path());
    testsupport::WriteManifest(package, bundles);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return DataManager::loadFinished; }));
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(ActiveScene(), FIRST_SCENE);
    // Asking again and again would log an error for each attempt, so the count of one is what
    // shows that it stops.
    EXPECT_EQ(Errors().size(), 1u) << Errors()[0];
}

// With scenes built into the package, bundles loaded on the way stay loaded.
TEST_F(StartupTest, BuiltInScenesKeepTheBundlesLoaded) {
    auto package = CopyPackage();
    // The scene is added to the copy before booting and holds a point tagged "Respawn", like the
    // halls.
    std::ofstream(package / "scenes" / "Gallery.json")
        << R"({"objects": [{"name": "Gallery", "children": [{"name": "Respawn", "tag": "Respawn"}]}]})";
    BootToMenu();
    // The switch is turned after the menu has come from its bundle, so there is a loaded bundle
    // that the next scene load could release.
    Loader().UseAssetbundles = false;
    ASSERT_NE(AssetBundleLoader::GetAssetBunldeByName("minimapscene"), nullptr);

    LoadAndWait("Gallery");
    EXPECT_EQ(ActiveScene(), "Gallery");
    EXPECT_TRUE(Shown(Loader().mainUI));
    EXPECT_FALSE(Shown(Loader().loadingPanel));
    EXPECT_NE(AssetBundleLoader::GetAssetBunldeByName("minimapscene"), nullptr);

    log->Clear();
    // Two errors are expected in this order: first the scene that was asked for, then the menu
    // scene tried in its place.
    LoadAndWait("Nowhere");
    // The menu scene is no built-in scene either: the visitor stays in the gallery.
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "error: Scene Nowhere cannot be loaded: Scene 'Nowhere' is not in the package",
                  "error: Scene MinimapScene cannot be loaded: Scene 'MinimapScene' is not in the package"}));
    EXPECT_EQ(ActiveScene(), "Gallery");
    EXPECT_FALSE(Shown(Loader().loadingPanel));
}

}  // namespace
