// The content store: start-up with the loading bar, the single instance, lookups and forwarding.
#include <gtest/gtest.h>

#include "content/DataManager.h"
#include "content/FileDataLoader.h"
#include "tests/support/HostFixture.h"

namespace {

// Loads the content store from a small packaged catalogue and checks its start-up, lookups and
// forwarding without any server. MakeStore wires the panel and bar to an inactive object and then
// activates it; LoadedStore writes the catalogue first and steps one frame, which is enough for
// the whole offline load. The store instance and its finished flag are static, so they are reset
// around each test. The catalogue repeats id 1 and spreads its exhibits over scenes 2 and 4, which
// gives the lookups duplicates and filters to work on.
const char* CATALOGUE = R"({
  "elements": [{"id": 1, "name": "Rifle"}, {"id": 2, "name": "Skis"}, {"id": 1, "name": "Rifle again"}],
  "artifacts": [{"id": 1, "sceneId": 2}, {"id": 2, "sceneId": 4}, {"id": 3, "sceneId": 2}],
  "tours": [{"id": 10, "sceneId": 4}, {"id": 11, "sceneId": 2}],
  "photos": [{"id": 5, "name": "Start line"}],
  "audio": [{"id": 8}]
})";

// A bare behaviour for tasks that are started from outside the store.
class Caller : public host::Behaviour {};

class DataManagerTest : public testsupport::HostTest {
protected:
    DataManagerTest() { DataManager::ResetClassState(); }
    ~DataManagerTest() override { DataManager::ResetClassState(); }

    // The object stays inactive until panel and bar are set, so start-up finds them in place. If a
    // store already exists, the new one destroys its object during activation and the returned
    // pointer must not be used.
    DataManager* MakeStore(const std::string& name = "store") {
        auto* o = host->CreateObject(name, nullptr, false);
        panel = host->CreateObject("LoadingPanel", nullptr, false);
        slider = host->CreateObject("LoadingBar", panel)->AddComponent<host::Slider>();
        auto* store = o->AddComponent<DataManager>();
        store->loadingPanel = panel;
        store->loadingSlider = slider;
        o->SetActive(true);
        return store;
    }
    DataManager* LoadedStore() {
        WritePackageFile("db_local.json", CATALOGUE);
        auto* store = MakeStore();
        host->Step(1.0f / 60);
        EXPECT_TRUE(DataManager::loadFinished);
        return store;
    }
    static std::vector<int> Ids(const List<DBExhibit>& list) {
        std::vector<int> ids;
        for (auto& e : list) ids.push_back(e->id);
        return ids;
    }

    host::Object* panel = nullptr;
    host::Slider* slider = nullptr;
};

TEST_F(DataManagerTest, StartUpLoadsWithTheBarAndHidesThePanelWhenDone) {
    WritePackageFile("db_local.json", CATALOGUE);
    std::vector<float> bar;
    auto* store = MakeStore();
    // Moves the bar away from 0 before the listener is added, so that the reset to 0 at start-up
    // is a change and gets reported.
    slider->SetValue(0.5f);
    slider->onValueChanged.AddListener([&](float v) {
        bar.push_back(v);
        EXPECT_TRUE(panel->ActiveSelf());  // shown while the content loads
        EXPECT_FALSE(DataManager::loadFinished);
    });
    EXPECT_EQ(store->ApiUrl(), "https://morvane.example/api/");
    EXPECT_EQ(DataManager::instance.Get(), store);
    EXPECT_FALSE(DataManager::loadFinished);

    host->Step(1.0f / 60);  // the offline load ends in the start-up task's first step
    EXPECT_EQ(bar, (std::vector<float>{0, 1}));
    EXPECT_TRUE(DataManager::loadFinished);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(log->Lines(),
              (std::vector<std::string>{"info: Data loading started..", "info: Data loading finished"}));
    EXPECT_EQ(store->RunningTaskCount(), 0u);
}

TEST_F(DataManagerTest, ASecondStoreDestroysItsOwnObjectAndLoadsNothing) {
    auto* first = LoadedStore();
    // Holding the list lets the later check tell the same list from an equal one that was loaded
    // again.
    auto list = first->GetBaseItems();
    log->Clear();
    MakeStore("second");  // destroys its object while it is created: the pointer is gone
    for (host::Object* root : host->ActiveScene().Roots()) EXPECT_NE(root->name, "second");
    host->Step(1.0f / 60);
    EXPECT_EQ(DataManager::instance.Get(), first);
    EXPECT_EQ(first->GetBaseItems(), list);
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(DataManagerTest, LookupsFindTheFirstMatchInListOrder) {
    auto* store = LoadedStore();
    EXPECT_EQ(store->GetBaseItemById(1)->name, "Rifle");  // the earlier of two equal ids
    EXPECT_EQ(store->GetBaseItemById(99), nullptr);
    // Should the list change after a lookup, the lookups follow it.
    auto items = store->GetBaseItems();
    // The ids now run 2, 1, 2, 1. Positions remembered from the earlier lookups would be off by
    // one, and the new front record must win for id 2.
    items->insert(items->begin(), std::make_shared<DBBaseItem>(2, "Front", "", ItemType::None, "", "", 0));
    EXPECT_EQ(store->GetBaseItemById(2)->name, "Front");
    EXPECT_EQ(store->GetBaseItemById(1)->name, "Rifle");
    // A swap keeps the length, so noticing only a changed size would not be enough: id 1 is now
    // first and id 2 second.
    std::swap((*items)[0], (*items)[1]);
    EXPECT_EQ(store->GetBaseItemById(1)->name, "Rifle");
    EXPECT_EQ(store->GetBaseItemById(2)->name, "Front");
    EXPECT_EQ(store->GetImageById(5)->name, "Start line");
    // Photos and videos are separate lists; a photo's id finds no video.
    EXPECT_EQ(store->GetVideoById(5), nullptr);

    // Scene -1 stands for all scenes, 2 keeps exhibits 1 and 3 in list order, and an unknown scene
    // gives an empty list.
    EXPECT_EQ(Ids(store->GetExhibits(-1)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(store->GetExhibits(2)), (std::vector<int>{1, 3}));
    EXPECT_TRUE(store->GetExhibits(99).empty());
    ASSERT_EQ(store->GetTours(2).size(), 1u);
    EXPECT_EQ(store->GetTours(2)[0]->id, 11);

    auto fresh = store->GetExhibits(-1);
    fresh.clear();  // a new list each call: the store is unchanged
    EXPECT_EQ(store->GetExhibits(-1).size(), 3u);
    EXPECT_EQ(store->GetExhibits(2)[0], store->GetExhibitById(1));  // the same record instances
}

TEST_F(DataManagerTest, StoreListsAreTheLoadersOwnAndNeverRefreshed) {
    auto* store = LoadedStore();
    auto* loader = dynamic_cast<FileDataLoader*>(store->Loader());
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(store->GetBaseItems(), store->GetBaseItems());
    EXPECT_EQ(store->GetBaseItems(), loader->GetElementsData());
    EXPECT_EQ(store->GetImages(), loader->GetImages());

    auto* caller = host->CreateObject("caller")->AddComponent<Caller>();
    auto extra = std::make_shared<DBExhibit>();
    extra->id = 50;
    // The update grows the loader's list from three to four, while the store keeps answering from
    // what it held after its load.
    caller->StartTask(loader->UpdateExhibitData({}, {extra}, ""));
    EXPECT_EQ(loader->GetExhibitData()->size(), 4u);
    EXPECT_EQ(store->GetExhibits(-1).size(), 3u);
    EXPECT_EQ(store->GetExhibitById(50), nullptr);
}

TEST_F(DataManagerTest, OfflineForwardingWarnsAndCallsNoCallback) {
    auto* store = LoadedStore();
    log->Clear();
    store->CompleteAchievement("token", Achievement("EXHIBIT_1", 10));
    EXPECT_EQ(log->Lines(), std::vector<std::string>{"warning: Not implemented with FileDataLoader"});

    auto* caller = host->CreateObject("window")->AddComponent<Caller>();
    bool called = false, wentOn = false;
    // The task reads its captures through this lambda object, so the lambda has to stay alive as
    // long as the task runs; hence a named local.
    auto window = [&]() -> host::Task {
        // Offline neither the success nor the error callback runs, yet the await returns. A caller
        // has to go on after the await and not count on a callback.
        co_await store->DownloadComments(
            1, [&](auto&) { called = true; }, [&](int64_t, auto&) { called = true; });
        wentOn = true;
    };
    caller->StartTask(window());
    // No frame was stepped, so the forwarded call came back within StartTask.
    EXPECT_TRUE(wentOn);
    EXPECT_FALSE(called);
}

}  // namespace
