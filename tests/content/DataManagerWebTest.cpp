// The content store with the web API: the start-up probe of the automatic source, the web
// loader's load with every request failing, and the per-user posts it forwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "content/Constants.h"
#include "content/DataManager.h"
#include "content/FileDataLoader.h"
#include "content/WebDataLoader.h"
#include "host/net/HttpClient.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackApi.h"

namespace {

using namespace std::chrono_literals;

// Runs the content store against a scripted local API to see which loader it picks, what it does
// when requests fail and how it forwards per-user posts. With the automatic source a probe goes
// out first: a proper catalogue answer selects the web loader, and anything else, or silence for
// too long, selects the packaged file. MakeStore points the app at a server and sets the source
// before activating the store. Frame time and network time are moved separately, by Step and
// PumpUntilIdle, so a test can tell a verdict from a time-out.
const char* PACKAGED = R"({"elements": [{"id": 1, "name": "Packaged rifle"}, {"id": 2}]})";
const std::string FALLBACK = "warning: Can't reach api server. Loading offline data..";

class DataManagerWebTest : public testsupport::HostTest {
protected:
    DataManagerWebTest() {
        DataManager::ResetClassState();
        WritePackageFile("db_local.json", PACKAGED);
        api.Start();
    }
    ~DataManagerWebTest() override { DataManager::ResetClassState(); }

    // The server address is configured before the store is created, and the source is set while
    // its object is inactive, so start-up sees both.
    DataManager* MakeStore(DataManager::DataSource source, const std::string& server) {
        EXPECT_TRUE(Constants::ConfigureAppUrl(server));
        auto* o = host->CreateObject("store", nullptr, false);
        panel = host->CreateObject("LoadingPanel", nullptr, false);
        slider = host->CreateObject("LoadingBar", panel)->AddComponent<host::Slider>();
        auto* store = o->AddComponent<DataManager>();
        store->dataSource = source;
        store->loadingPanel = panel;
        store->loadingSlider = slider;
        o->SetActive(true);
        return store;
    }

    // Moves the transfers on without letting any frame time pass.
    static bool PumpUntilIdle() {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        // Host time stands still here, so the probe's timer cannot run out. Ten seconds of real
        // time bound the wait, and a request that is never answered makes this return false.
        while (host::HttpClient::InFlightCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            host::HttpClient::Pump();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    bool LoadFinishes() {
        return StepUntil([] { return DataManager::loadFinished; });
    }

    test::LoopbackApi api;
    host::Object* panel = nullptr;
    host::Slider* slider = nullptr;
};

TEST_F(DataManagerWebTest, AutoUsesTheWebLoaderWhenTheProbeIsAnswered) {
    api.SetDefaultAnswer({.status = 200, .body = "{}"});
    api.Answer("GET", "/api/elements", {.body = R"({"elements":[{"id":5,"itemTypeId":6}]})"});
    auto* store = MakeStore(DataManager::DataSource::Auto, api.BaseUrl());
    host->Step(1.0f / 60);  // the probe goes out before the first frame
    // No loader is chosen until the probe has its verdict.
    EXPECT_EQ(store->Loader(), nullptr);
    ASSERT_TRUE(PumpUntilIdle());  // the answer arrives with no frame time passing, however slow the machine
    ASSERT_TRUE(LoadFinishes());

    EXPECT_NE(dynamic_cast<WebDataLoader*>(store->Loader()), nullptr);
    auto requests = api.Requests();
    // One probe and fourteen lists.
    ASSERT_EQ(requests.size(), 15u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/api/elements");
    EXPECT_EQ(requests[0].query, "");  // a plain GET: no query
    // The loader asks for the elements again, now with language and limit; the probe's answer only
    // decides and is not used as data.
    EXPECT_EQ(requests[1].path, "/api/elements");
    EXPECT_EQ(requests[1].query, "lang=en&limit=1000");
    ASSERT_EQ(store->GetBaseItems()->size(), 1u);
    EXPECT_EQ(store->GetBaseItemById(5)->itemTypeId, ItemType::Image);
    EXPECT_EQ(log->Lines(),
              (std::vector<std::string>{"info: Data loading started..", "info: Data loading finished"}));
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(slider->Value(), 1.0f);
}

TEST_F(DataManagerWebTest, AutoFallsBackToThePackageWhenTheProbeFails) {
    struct Case {
        const char* name;
        test::ScriptedAnswer probe;
        // When false, the store is given an address other than the API's, so the probe never
        // reaches the API and its request count stays the same.
        bool serverUp;
    };
    const std::vector<Case> cases = {
        {"error status", {.status = 404, .body = R"({"message":"Not found"})", .delaySeconds = 1}, true},
        {"server error", {.status = 500}, true},
        {"no server", {}, false},
        // A captive portal answers for the server: only the catalogue answer counts as reached.
        {"redirect",
         {.status = 302, .body = "", .contentType = "text/html", .location = "http://portal/"},
         true},
        {"page of its own",
         {.status = 200, .body = "<html><body>Sign in</body></html>", .contentType = "text/html"},
         true},
        {"JSON but no object", {.status = 200, .body = R"(["elements"])"}, true},
        {"no content", {.status = 204}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the previous case's store would still be the instance, and the new one
        // would destroy itself. Replacing the scene then clears out the old objects.
        DataManager::ResetClassState();
        host->ReplaceActiveScene("first");
        log->Clear();
        api.Answer("GET", "/api/elements", c.probe);
        auto* store =
            MakeStore(DataManager::DataSource::Auto, c.serverUp ? api.BaseUrl() : "http://127.0.0.1:1/");
        size_t before = api.RequestCount();
        host->Step(1.0f / 60);
        // This sits out the first case's one-second delay in real time, while the store's timer
        // sees no more than the frames stepped around it.
        ASSERT_TRUE(PumpUntilIdle());
        host->Step(1.0f / 60);  // two frames of time: the answer decides, not a time-out

        // A wrong verdict stops the case here rather than reading a catalogue that is not there.
        ASSERT_NE(dynamic_cast<FileDataLoader*>(store->Loader()), nullptr);
        ASSERT_TRUE(DataManager::loadFinished);
        auto item = store->GetBaseItemById(1);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name, "Packaged rifle");
        EXPECT_EQ(api.RequestCount(), before + (c.serverUp ? 1 : 0));  // nothing after the probe
        EXPECT_EQ(log->Lines(), (std::vector<std::string>{FALLBACK, "info: Data loading started..",
                                                          "info: Data loading finished"}));
    }
}

TEST_F(DataManagerWebTest, AutoGivesUpOnASilentApiAfterFiveSecondsOfScaledFrameTime) {
    api.Answer("GET", "/api/elements", {.hang = true});
    // Each 0.25 s frame now counts as 0.5 s, so the limit is passed after far fewer than five
    // unscaled seconds. A timer on unscaled time would fail the check after the twelfth frame.
    host->SetTimeScale(2);
    auto* store = MakeStore(DataManager::DataSource::Auto, api.BaseUrl());
    // 0.25 s frames at double speed: the timer reads 0, 0.5, ..., 5.0 at the first eleven checks.
    StepFrames(11, 0.25f);
    // The eleventh check reads exactly 5.0, and the limit has to be exceeded, not just reached.
    // Steps of 0.5 are exact in floating point, so no rounding blurs this edge.
    EXPECT_EQ(store->Loader(), nullptr);
    EXPECT_FALSE(log->Contains(FALLBACK));

    host->Step(0.25f);  // 5.5 > 5.0
    EXPECT_NE(dynamic_cast<FileDataLoader*>(store->Loader()), nullptr);
    EXPECT_TRUE(DataManager::loadFinished);
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{FALLBACK, "info: Data loading started..",
                                                      "info: Data loading finished"}));
    EXPECT_EQ(host::HttpClient::InFlightCount(), 0u);  // the probe was released
    // The server notices the closed connection a little later, hence the wait. The count is tested
    // first, so the first request is not read before it exists.
    EXPECT_TRUE(StepUntil([&] { return api.RequestCount() == 1 && api.Requests()[0].dropped; }));
}

TEST_F(DataManagerWebTest, TheWebLoaderWithEveryRequestFailingStillFinishesWithEmptyLists) {
    api.SetDefaultAnswer({.status = 500, .body = R"({"message":"Server error"})"});
    std::vector<float> bar;
    auto* store = MakeStore(DataManager::DataSource::WebDataLoader, api.BaseUrl());
    // Added before any frame is stepped, so the listener hears the load's progress from the first
    // report.
    slider->onValueChanged.AddListener([&](float v) { bar.push_back(v); });
    ASSERT_TRUE(LoadFinishes());

    EXPECT_NE(dynamic_cast<WebDataLoader*>(store->Loader()), nullptr);
    // The order matters: the lists are requested one after another, and the log is compared line
    // by line in this order.
    const std::vector<std::string> lists = {"elements", "artifacts", "tours",   "tags",        "themes",
                                            "photos",   "videos",    "albums",  "audio",       "books",
                                            "files",    "profiles",  "quizzes", "items-search"};
    std::vector<std::string> expected = {"info: Data loading started.."};
    for (const auto& list : lists) {
        // Each failed list logs two warnings, the status line with the full address and then the
        // message from the JSON body. With the start and finish lines that makes 30.
        expected.push_back("warning: 500 " + api.BaseUrl() + "api/" + list +
                           "?lang=en&limit=1000 HTTP/1.1 500 Internal Server Error");
        expected.push_back("warning: Server error");
    }
    expected.push_back("info: Data loading finished");
    EXPECT_EQ(log->Lines(), expected);  // no probe, no fallback
    // Fourteen and not fifteen: a source that is named outright is not probed, and a failed list
    // is not requested again.
    EXPECT_EQ(api.RequestCount(), 14u);
    EXPECT_EQ(api.Requests()[0].query, "lang=en&limit=1000");

    EXPECT_TRUE(store->GetBaseItems()->empty());
    EXPECT_TRUE(store->GetExhibits(-1).empty());
    EXPECT_TRUE(store->GetItemSearches()->empty());
    EXPECT_EQ(bar.size(), 13u);  // 8 ... 95, 100: the second 100 changes nothing
    EXPECT_FLOAT_EQ(bar.front(), 0.08f);
    EXPECT_FLOAT_EQ(bar.back(), 1.0f);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(DataManagerWebTest, SearchAndQuizResultsAndRatingsReachTheirOwnOperations) {
    api.SetDefaultAnswer({.status = 200, .body = "{}"});
    auto* store = MakeStore(DataManager::DataSource::WebDataLoader, api.BaseUrl());
    ASSERT_TRUE(LoadFinishes());
    // Taken after the catalogue load, so the four posts are the requests from this index on.
    size_t before = api.RequestCount();

    // Arguments run token, id, value. Searches use id 8 and quizzes id 6, so a call forwarded to
    // the wrong operation would show in path or body.
    store->CompleteItemSearch("tok", 8, 3);
    store->RateItemSearch("tok", 8, 2);
    store->CompleteQuiz("tok", 6, 7);
    store->RateQuiz("tok", 6, 3);
    // No frame has passed since the calls, so a post that waited for the next frame would be
    // missing from this count.
    EXPECT_EQ(host::HttpClient::InFlightCount(), 4u);  // each sent during its call
    ASSERT_TRUE(StepUntil([&] { return store->RunningTaskCount() == 0; }));

    auto requests = api.Requests();
    ASSERT_EQ(requests.size(), before + 4);
    // Method, path, body and token are joined into one string per request; a missing header
    // appears as "-" and fails the comparison in plain sight.
    std::vector<std::string> sent;
    for (size_t i = before; i < requests.size(); ++i)
        sent.push_back(requests[i].method + " " + requests[i].path + " " + requests[i].body + " " +
                       requests[i].Header("Authorization").value_or("-"));
    std::sort(sent.begin(), sent.end());  // four connections: the server may see them in any order
    // Written in sorted order to match the sort above: item-search before quiz, and rating before
    // save.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"(POST /api/item-search/rating {"id":8,"rating":2} Bearer tok)",
                        R"(POST /api/item-search/save/result {"id":8,"correctAnswers":3} Bearer tok)",
                        R"(POST /api/quiz/rating {"id":6,"rating":3} Bearer tok)",
                        R"(POST /api/quiz/save/result {"id":6,"correctAnswers":7} Bearer tok)",
                    }));
}

}  // namespace
