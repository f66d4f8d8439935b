// The content store when its load ends by an exception part of the way through.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "content/Constants.h"
#include "content/DataManager.h"
#include "content/WebDataLoader.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackApi.h"

namespace {

class DataManagerFailureTest : public testsupport::HostTest {
protected:
    DataManagerFailureTest() {
        DataManager::ResetClassState();
        api.Start();
    }
    ~DataManagerFailureTest() override { DataManager::ResetClassState(); }

    test::LoopbackApi api;
};

// Out of memory while the third list is on its way: the load ends with the two lists read.
TEST_F(DataManagerFailureTest, ALoadEndedByAnExceptionStillFinishesWithWhatWasRead) {
    api.SetDefaultAnswer({.status = 200, .body = "{}"});
    api.Answer("GET", "/api/elements", {.body = R"({"elements":[{"id":5,"name":"Rifle"}]})"});
    api.Answer("GET", "/api/artifacts", {.body = R"({"artifacts":[{"id":7,"sceneId":2}]})"});
    ASSERT_TRUE(Constants::ConfigureAppUrl(api.BaseUrl()));
    auto* o = host->CreateObject("store", nullptr, false);
    host::Object* panel = host->CreateObject("LoadingPanel", nullptr, false);
    auto* slider = host->CreateObject("LoadingBar", panel)->AddComponent<host::Slider>();
    auto* store = o->AddComponent<DataManager>();
    store->dataSource = DataManager::DataSource::WebDataLoader;
    store->loadingPanel = panel;
    store->loadingSlider = slider;
    // The loader reports its progress after each list; the report after the second one throws.
    slider->onValueChanged.AddListener([](float v) {
        if (v >= 0.16f) throw std::bad_alloc();
    });
    o->SetActive(true);

    ASSERT_TRUE(StepUntil([] { return DataManager::loadFinished; })) << log->Lines().back();
    EXPECT_FALSE(panel->ActiveSelf()) << "the visitor is not left at the loading panel";
    EXPECT_EQ(store->RunningTaskCount(), 0u);
    EXPECT_EQ(log->LinesAt(host::LogLevel::Error),
              std::vector<std::string>{"error: Data loading ended by an exception: std::bad_alloc"});
    EXPECT_EQ(log->Lines().back(), "info: Data loading finished");

    EXPECT_EQ(api.RequestCount(), 2u);
    ASSERT_EQ(store->GetBaseItems()->size(), 1u);
    EXPECT_EQ(store->GetBaseItems()->at(0)->name, "Rifle");
    ASSERT_EQ(store->GetExhibits(-1).size(), 1u);
    EXPECT_EQ(static_cast<int>(store->GetExhibitById(7)->sceneId), 2);
    EXPECT_TRUE(store->GetTours(-1).empty());
}

}  // namespace
