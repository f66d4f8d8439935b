// The web loader against a real server on loopback: the catalogue load, item requests, visitor
// posts and authoring writes.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "content/WebDataLoader.h"
#include "host/net/HttpClient.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackApi.h"

namespace {

using namespace std::chrono_literals;
using Headers = std::vector<std::pair<std::string, std::string>>;

class Runner : public host::Behaviour {};

// The fourteen list requests in load order: path below the API, envelope key.
const std::vector<std::pair<std::string, std::string>> LISTS = {
    {"elements", "elements"}, {"artifacts", "artifacts"},
    {"tours", "tours"},       {"tags", "tags"},
    {"themes", "themes"},     {"photos", "photos"},
    {"videos", "videos"},     {"albums", "albums"},
    {"audio", "audio"},       {"books", "books"},
    {"files", "files"},       {"profiles", "profiles"},
    {"quizzes", "quizzes"},   {"items-search", "itemsSearch"},
};
const std::vector<float> PROGRESS = {8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 95, 100, 100};

Headers SentHeaders(const test::RecordedRequest& request) {
    Headers headers = request.headers;
    std::erase_if(headers, [](const auto& h) { return h.first == "Host" || h.first == "Content-Length"; });
    return headers;
}

std::vector<std::string> Paths(const std::vector<test::RecordedRequest>& requests) {
    std::vector<std::string> paths;
    for (const auto& r : requests)
        paths.push_back(r.method + " " + r.path + (r.query.empty() ? "" : "?" + r.query));
    return paths;
}

std::vector<size_t> Sizes(WebDataLoader& l) {
    return {l.GetElementsData()->size(), l.GetExhibitData()->size(), l.GetTourData()->size(),
            l.GetTags()->size(),         l.GetThemes()->size(),      l.GetImages()->size(),
            l.GetVideos()->size(),       l.GetAlbums()->size(),      l.GetAudio()->size(),
            l.GetBooks()->size(),        l.GetFiles()->size(),       l.GetProfiles()->size(),
            l.GetQuizes()->size(),       l.GetItemSearches()->size()};
}

class WebDataLoaderTest : public testsupport::HostTest {
protected:
    WebDataLoaderTest() {
        api.Start();
        runner = host->CreateObject("runner")->AddComponent<Runner>();
    }

    LoadOptions Options() const { return {api.BaseUrl() + "api/", "en"}; }
    std::string ListUrl(const std::string& path) const {
        return api.BaseUrl() + "api/" + path + "?lang=en&limit=1000";
    }

    void Run(host::Task task, std::chrono::milliseconds cap = 10s) {
        runner->StartTask(std::move(task));
        ASSERT_TRUE(StepUntil([&] { return runner->RunningTaskCount() == 0; }, cap));
    }

    // Answers every list with one record, the catalogue with three.
    void AnswerEveryList() {
        for (const auto& [path, key] : LISTS)
            api.Answer("GET", "/api/" + path, {.body = "{\"" + key + "\":[{\"id\":7}]}"});
        api.Answer("GET", "/api/elements",
                   {.body = R"({"elements":[{"id":1,"itemType":"Gallery","itemTypeId":9},)"
                            R"({"id":2,"itemType":"Artifact","itemTypeId":4},{"id":3,"itemTypeId":12}]})"});
    }

    test::LoopbackApi api;
    Runner* runner = nullptr;
    WebDataLoader loader;
};

TEST_F(WebDataLoaderTest, LoadAllDataFetchesTheFourteenListsStrictlyInSequence) {
    AnswerEveryList();
    std::vector<float> progress;
    runner->StartTask(loader.LoadAllData(Options(), [&](float p) { progress.push_back(p); }));
    // No request goes out before the one before it has finished and reported its progress.
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_LE(api.RequestCount(), progress.size() + 1);
        return runner->RunningTaskCount() == 0;
    }));

    EXPECT_EQ(progress, PROGRESS);
    auto requests = api.Requests();
    std::vector<std::string> expected;
    for (const auto& list : LISTS) expected.push_back("GET /api/" + list.first + "?lang=en&limit=1000");
    EXPECT_EQ(Paths(requests), expected);
    for (const auto& r : requests) EXPECT_EQ(SentHeaders(r), Headers{}) << r.path;

    EXPECT_EQ(Sizes(loader), (std::vector<size_t>{3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    auto& elements = *loader.GetElementsData();
    EXPECT_EQ(elements[0]->itemTypeId, ItemType::Album);
    EXPECT_EQ(elements[1]->itemTypeId, ItemType::Exhibit);
    EXPECT_EQ(elements[2]->itemTypeId, ItemType::None);
    EXPECT_EQ(elements[0]->itemType, "Gallery");  // the type word stays as sent
    EXPECT_EQ(loader.GetItemSearches()->at(0)->id, 7);
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(WebDataLoaderTest, AListThatCannotBeTakenStaysEmptyAndTheLoadGoesOn) {
    AnswerEveryList();
    api.Answer("GET", "/api/artifacts",
               {.body = "<html><body>Maintenance</body></html>", .contentType = "text/html"});
    api.Answer("GET", "/api/tours", {.status = 201, .body = R"({"tours":[{"id":1}]})"});
    api.Answer("GET", "/api/tags", {.body = "{}"});
    api.Answer("GET", "/api/videos", {.status = 404, .body = R"({"message":"No videos"})"});
    api.Answer("GET", "/api/albums",
               {.status = 302, .body = R"({"albums":[{"id":1}]})", .location = "/api/albums-moved"});
    api.Answer("GET", "/api/books", {.body = R"(["books"])"});
    api.Answer("GET", "/api/items-search", {.body = R"({"items-search":[{"id":1}]})"});
    std::vector<float> progress;
    Run(loader.LoadAllData(Options(), [&](float p) { progress.push_back(p); }));

    EXPECT_EQ(progress, PROGRESS);
    EXPECT_EQ(api.RequestCount(), 14u);
    EXPECT_EQ(Sizes(loader), (std::vector<size_t>{3, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 1, 1, 0}));
    // One warning for each answer that the helper finds no fault with but that leaves its list empty.
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{
                                "warning: List artifacts not loaded: the answer is no JSON object",
                                "warning: 404 " + ListUrl("videos") + " HTTP/1.1 404 Not Found",
                                "warning: No videos",
                                "warning: List albums not loaded: the server redirected it (302)",
                                "warning: List books not loaded: the answer is no JSON object",
                            }));

    // A new load starts from an empty envelope.
    auto before = loader.GetElementsData();
    api.SetDefaultAnswer({.status = 503});
    for (const auto& list : LISTS) api.Answer("GET", "/api/" + list.first, {.status = 503});
    Run(loader.LoadAllData(Options(), {}));
    EXPECT_EQ(Sizes(loader), std::vector<size_t>(14, 0));
    EXPECT_EQ(before->size(), 3u);
}

TEST_F(WebDataLoaderTest, AListRequestThatHangsTimesOutAfterFiveSecondsAndTheNextFollows) {
    AnswerEveryList();
    api.Answer("GET", "/api/artifacts", {.hang = true});
    std::vector<float> progress;
    Run(loader.LoadAllData(Options(), [&](float p) { progress.push_back(p); }), 30s);

    EXPECT_EQ(progress, PROGRESS);
    auto requests = api.Requests();
    ASSERT_EQ(requests.size(), 14u);
    EXPECT_EQ(requests[1].path, "/api/artifacts");
    EXPECT_TRUE(requests[1].dropped);
    EXPECT_EQ(requests[2].path, "/api/tours");
    EXPECT_GE(requests[2].arrival - requests[1].arrival, 4900ms);  // the whole request is bounded by 5 s
    EXPECT_LE(requests[2].arrival - requests[1].arrival, 8000ms);
    EXPECT_EQ(Sizes(loader), (std::vector<size_t>{3, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));

    ASSERT_EQ(log->Lines().size(), 2u);
    const std::string start = "warning: 0 " + ListUrl("artifacts") + " ";
    EXPECT_TRUE(log->Lines()[0].starts_with(start)) << log->Lines()[0];
    EXPECT_GT(log->Lines()[0].size(), start.size());
    EXPECT_EQ(log->Lines()[1], "warning: Error parsing the message");
}

TEST_F(WebDataLoaderTest, EveryOperationSendsItsExactRequest) {
    api.SetDefaultAnswer({.status = 200, .body = "{}"});
    struct Sent {
        std::string method, path, query;
        Headers headers;
        std::string body;
    };
    const Headers none;
    const Headers post = {{"Content-Type", "application/json"},
                          {"Accept", "application/json"},
                          {"Authorization", "Bearer tok"}};
    const Headers removal = {{"Accept", "application/json"}, {"Authorization", "Bearer tok"}};
    const Sent reloadExhibits{"GET", "/api/artifacts", "lang=en&limit=1000", none, ""};
    const Sent reloadTours{"GET", "/api/tours", "lang=en&limit=1000", none, ""};
    auto& l = loader;
    const auto o = Options();
    struct Case {
        const char* name;
        std::function<host::Task()> start;
        std::vector<Sent> sent;
    };
    const std::vector<Case> cases = {
        {"DownloadArticle",
         [&] { return l.DownloadArticle(o, 12, {}, {}); },
         {{"GET", "/api/articles/12", "lang=en", none, ""}}},
        {"DownloadComments of the general chat",
         [&] { return l.DownloadComments(o, -1, {}, {}); },
         {{"GET", "/api/chat/-1", "", none, ""}}},
        {"DownloadCoordinates",
         [&] { return l.DownloadCoordinates(o, {}, {}); },
         {{"GET", "/api/show/position", "", none, ""}}},
        {"IncreaseHitCount",
         [&] { return l.IncreaseHitCount(o, 101); },
         {{"GET", "/api/elements/101", "", none, ""}}},
        {"AddComment",
         [&] { return l.AddComment(o, "tok", "Great rifle", 12); },
         {{"POST", "/api/chat", "", post, R"({"exhibitId":12,"message":"Great rifle"})"}}},
        {"AddComment to the general chat",
         [&] { return l.AddComment(o, "tok", "Hello", -1); },
         {{"POST", "/api/chat", "", post, R"({"exhibitId":-1,"message":"Hello"})"}}},
        {"CompleteAchievement",
         [&] { return l.CompleteAchievement(o, "tok", Achievement("EXHIBIT_12", 10)); },
         {{"POST", "/api/achievements", "", post, R"({"name":"EXHIBIT_12","points":10})"}}},
        {"SaveExhibit",
         [&] { return l.SaveExhibit(o, "tok", 7); },
         {{"POST", "/api/save/artifacts", "", post, R"({"artifacts":[7]})"}}},
        {"ShareMedia",
         [&] { return l.ShareMedia(o, "tok", 33); },
         {{"POST", "/api/save/materials", "", post, R"({"materials":[33]})"}}},
        {"RateTour",
         [&] { return l.RateTour(o, "tok", 5, 4); },
         {{"POST", "/api/tours/rating", "", post, R"({"id":5,"rating":4})"}}},
        {"RateQuiz",
         [&] { return l.RateQuiz(o, "tok", 6, 3); },
         {{"POST", "/api/quiz/rating", "", post, R"({"id":6,"rating":3})"}}},
        {"RateSearch",
         [&] { return l.RateSearch(o, "tok", 8, 2); },
         {{"POST", "/api/item-search/rating", "", post, R"({"id":8,"rating":2})"}}},
        {"CompleteQuiz",
         [&] { return l.CompleteQuiz(o, "tok", 6, 7); },
         {{"POST", "/api/quiz/save/result", "", post, R"({"id":6,"correctAnswers":7})"}}},
        {"CompleteSearch",
         [&] { return l.CompleteSearch(o, "tok", 8, 3); },
         {{"POST", "/api/item-search/save/result", "", post, R"({"id":8,"correctAnswers":3})"}}},
        {"SendCoordinates",
         [&] {
             return l.SendCoordinates(o, "tok", DBUserPosition(2, {1.5f, 0, -3.25f}));
         },
         {{"POST", "/api/save/position", "", post, R"({"sceneId":2,"position":{"x":1.5,"y":0,"z":-3.25}})"}}},
        {"UpdateExhibitData with nothing",
         [&] { return l.UpdateExhibitData(o, {}, "tok"); },
         {{"POST", "/api/artifacts", "", post, "[]"}, reloadExhibits}},
        {"UpdateTourData with nothing",
         [&] { return l.UpdateTourData(o, {}, "tok"); },
         {{"POST", "/api/tours", "", post, "[]"}, reloadTours}},
        {"RemoveExhibits",
         [&] {
             return l.RemoveExhibits(o, {3, 15, 27}, "tok");
         },
         {{"DELETE", "/api/artifacts/3,15,27", "", removal, ""}, reloadExhibits}},
        {"RemoveTours with no ids",
         [&] { return l.RemoveTours(o, {}, "tok"); },
         {{"DELETE", "/api/tours/", "", removal, ""}, reloadTours}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        size_t before = api.RequestCount();
        Run(c.start());
        auto requests = api.Requests();
        ASSERT_EQ(requests.size(), before + c.sent.size());
        for (size_t i = 0; i < c.sent.size(); ++i) {
            const auto& got = requests[before + i];
            const auto& want = c.sent[i];
            EXPECT_EQ(got.method, want.method);
            EXPECT_EQ(got.path, want.path);
            EXPECT_EQ(got.query, want.query);
            EXPECT_EQ(SentHeaders(got), want.headers);
            EXPECT_EQ(got.body, want.body);
        }
    }
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(WebDataLoaderTest, DownloadsCallExactlyOneCallbackWithWhatTheAnswerHolds) {
    std::string outcome;
    auto onFailure = [&](int64_t code, const std::string& message) {
        outcome += "failure " + std::to_string(code) + " " + message + ";";
    };
    auto article = [&] {
        return loader.DownloadArticle(
            Options(), 12,
            [&](const DBArticle& a) {
                outcome += "article " + std::to_string(a.id) + "|" + a.name + "|" + a.articleContent + ";";
            },
            onFailure);
    };
    auto comments = [&] {
        return loader.DownloadComments(
            Options(), 12,
            [&](const std::vector<DBComment>& list) {
                outcome += "comments";
                for (const auto& c : list) outcome += " " + c.authorName + ":" + c.commentText;
                outcome += ";";
            },
            onFailure);
    };
    auto positions = [&] {
        return loader.DownloadCoordinates(
            Options(),
            [&](const std::vector<DBUserPosition>& list) {
                outcome += "positions";
                for (const auto& p : list)
                    outcome.append(" ")
                        .append(std::to_string(p.sceneId))
                        .append("@")
                        .append(std::to_string(int(p.position.x)))
                        .append(",")
                        .append(std::to_string(int(p.position.y)))
                        .append(",")
                        .append(std::to_string(int(p.position.z)));
                outcome += ";";
            },
            onFailure);
    };
    struct Case {
        std::function<host::Task()> start;
        std::string path;
        test::ScriptedAnswer answer;
        std::string outcome;
    };
    const std::vector<Case> cases = {
        {article,
         "/api/articles/12",
         {.body = R"({"id":12.9,"name":"Sprint","articleContent":"<p>Fast</p>"})"},
         "article 12|Sprint|<p>Fast</p>;"},
        {article, "/api/articles/12", {.body = R"({"id":"12","name":null})"}, "article 12||;"},
        {article, "/api/articles/12", {.body = R"({"id":"twelve"})"}, "article 0||;"},
        {article,
         "/api/articles/12",
         {.status = 404, .body = R"({"message":"No such article"})"},
         "failure 404 No such article;"},
        {article, "/api/articles/12", {.status = 201, .body = R"({"id":12})"}, "failure 201 ;"},
        {article, "/api/articles/12", {.body = "<html></html>"}, "failure 200 Error parsing the message;"},
        {article, "/api/articles/12", {.body = "[1]"}, "failure 200 Error parsing the message;"},
        {comments,
         "/api/chat/12",
         {.body = R"({"messages":[{"authorName":"Ann","commentText":"Hi"},{"authorName":"Bo"}]})"},
         "comments Ann:Hi Bo:;"},
        {comments, "/api/chat/12", {.body = "{}"}, "comments;"},
        {comments, "/api/chat/12", {.status = 500, .body = R"({"message":"down"})"}, "failure 500 down;"},
        {comments, "/api/chat/12", {.body = "messages"}, "failure 200 Error parsing the message;"},
        {positions,
         "/api/show/position",
         {.body = R"({"position":[{"sceneId":2,"position":{"x":12.9,"y":1,"z":-3.7}},{"sceneId":"3"}]})"},
         "positions 2@12,1,-3 3@0,0,0;"},
        {positions, "/api/show/position", {.body = "{}"}, "positions;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + c.answer.body);
        api.Answer("GET", c.path, c.answer);
        outcome.clear();
        Run(c.start());
        EXPECT_EQ(outcome, c.outcome);
    }
}

TEST_F(WebDataLoaderTest, ACommentDownloadAndAnAchievementPostInFlightTogetherEachGetTheirOwnAnswer) {
    struct Case {
        test::ScriptedAnswer comments, achievement;
        std::string outcome;
        std::vector<std::string> log;
    };
    const std::string postUrl = api.BaseUrl() + "api/achievements";
    const std::string chatUrl = api.BaseUrl() + "api/chat/12";
    const std::vector<Case> cases = {
        {{.body = R"({"messages":[{"commentText":"First!"}]})", .delaySeconds = 0.2},
         {.status = 401, .body = R"({"message":"Token expired"})", .delaySeconds = 0.2},
         "comments First!;",
         {"warning: 401 " + postUrl + " HTTP/1.1 401 Unauthorized", "warning: Token expired"}},
        {{.status = 500, .body = R"({"message":"Chat is down"})", .delaySeconds = 0.2},
         {.status = 200, .body = R"({"messages":[{"commentText":"not yours"}]})", .delaySeconds = 0.2},
         "failure 500 Chat is down;",
         {"warning: 500 " + chatUrl + " HTTP/1.1 500 Internal Server Error", "warning: Chat is down"}},
    };
    auto* store = host->CreateObject("store")->AddComponent<Runner>();
    for (const auto& c : cases) {
        api.Answer("GET", "/api/chat/12", c.comments);
        api.Answer("POST", "/api/achievements", c.achievement);
        log->Clear();
        size_t before = api.RequestCount();
        std::string outcome;
        runner->StartTask(loader.DownloadComments(
            Options(), 12,
            [&](const std::vector<DBComment>& list) {
                outcome += "comments";
                for (const auto& comment : list) outcome += " " + comment.commentText;
                outcome += ";";
            },
            [&](int64_t code, const std::string& message) {
                outcome += "failure " + std::to_string(code) + " " + message + ";";
            }));
        store->StartTask(loader.CompleteAchievement(Options(), "tok", Achievement("EXHIBIT_12", 10)));
        ASSERT_TRUE(StepUntil([&] { return api.RequestCount() == before + 2; }));
        // Let both answers arrive before the next frame, so one step notices both ends.
        std::this_thread::sleep_for(400ms);
        ASSERT_TRUE(StepUntil([&] { return runner->RunningTaskCount() + store->RunningTaskCount() == 0; }));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(log->Lines(), c.log);
    }
}

TEST_F(WebDataLoaderTest, StoppingATaskMidRequestAbortsItAndCallsNothing) {
    api.Answer("GET", "/api/chat/12", {.hang = true});
    bool called = false, wentOn = false;
    auto window = [&](LoadOptions options) -> host::Task {
        co_await loader.DownloadComments(
            options, 12, [&](const auto&) { called = true; }, [&](int64_t, const auto&) { called = true; });
        wentOn = true;
    };
    runner->StartTask(window(Options()));
    ASSERT_TRUE(StepUntil([&] { return api.RequestCount() == 1; }));

    runner->StopAllTasks();
    EXPECT_EQ(host::HttpClient::InFlightCount(), 0u);
    EXPECT_TRUE(StepUntil([&] { return api.Requests().at(0).dropped; }));
    StepFrames(5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(WebDataLoaderTest, PostedTextsArriveUnchangedWhateverTheyHold) {
    api.SetDefaultAnswer({.status = 200, .body = "{}"});
    const std::string comment =
        "He said \"stop\" \\ twice\nthen left\r\n\ttabbed \xc3\xa9t\xc3\xa9 </script>";
    Run(loader.AddComment(Options(), "tok", comment, 12));
    Run(loader.CompleteAchievement(Options(), "tok", Achievement("QUIZ_\"1\"\\", 10)));

    auto requests = api.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body,
              "{\"exhibitId\":12,\"message\":\"He said \\\"stop\\\" \\\\ twice\\nthen left\\r\\n\\ttabbed "
              "\xc3\xa9t\xc3\xa9 </script>\"}");
    EXPECT_EQ(nlohmann::json::parse(requests[0].body).at("message"), comment);
    EXPECT_EQ(nlohmann::json::parse(requests[1].body).at("name"), "QUIZ_\"1\"\\");
}

TEST_F(WebDataLoaderTest, UpdatesSendNewEntriesWholeAndExistingOnesByPlaceThenReload) {
    api.SetDefaultAnswer({.status = 200, .body = "{}"});
    api.Answer("GET", "/api/artifacts", {.body = R"({"artifacts":[{"id":1}]})"});
    api.Answer("GET", "/api/tours", {.body = R"({"tours":[{"id":20}]})"});
    Run(loader.LoadAllData(Options(), {}));
    ASSERT_EQ(loader.GetExhibitData()->size(), 1u);

    auto rifle = std::make_shared<DBExhibit>();
    rifle->id = 1, rifle->name = "Rifle", rifle->description = "Used", rifle->sceneId = SceneIds::HallOfFame;
    rifle->assetName = "rifle", rifle->position = {1.5f, 0, -2}, rifle->rotation = {0, 90, 0};
    rifle->relatedExhibits = {2}, rifle->relatedMedia = {3};
    auto skis = std::make_shared<DBExhibit>();
    skis->id = 2, skis->name = "Skis", skis->description = "Old \"wooden\" skis";
    skis->sceneId = SceneIds::HouseOfOrigins, skis->assetName = "skis", skis->relatedMedia = {5, 6};
    // The reload answers with what the server now holds.
    api.Answer("GET", "/api/artifacts", {.body = R"({"artifacts":[{"id":1},{"id":2}]})"});
    size_t before = api.RequestCount();
    Run(loader.UpdateExhibitData(Options(), {rifle, nullptr, skis}, "tok"));

    auto requests = api.Requests();
    ASSERT_EQ(requests.size(), before + 2);
    EXPECT_EQ(
        requests[before].body,
        R"([{"id":1,"sceneId":2,"assetName":"rifle","position":{"x":1.5,"y":0,"z":-2},)"
        R"("rotation":{"x":0,"y":90,"z":0}},)"
        R"({"id":2,"name":"Skis","type_id":10,"sprite_url":"","seo_keywords":"","seo_description":"",)"
        R"("seo_title":"","featured":true,"short_description":"Old \"wooden\" skis",)"
        R"("description":"Old \"wooden\" skis","achievement_points":0,"image":"","relatedMedia":[5,6],)"
        R"("sceneId":4,"assetName":"skis","position":{"x":0,"y":0,"z":0},"rotation":{"x":0,"y":0,"z":0}}])");
    EXPECT_EQ(requests[before + 1].path, "/api/artifacts");
    EXPECT_EQ(log->Lines(), std::vector<std::string>{"error: No exhibit script on the object.."});
    ASSERT_EQ(loader.GetExhibitData()->size(), 2u);

    // The reloaded list decides: the second update treats the skis as existing.
    before = api.RequestCount();
    Run(loader.UpdateExhibitData(Options(), {skis}, "tok"));
    EXPECT_EQ(api.Requests()[before].body,
              R"([{"id":2,"sceneId":4,"assetName":"skis","position":{"x":0,"y":0,"z":0},)"
              R"("rotation":{"x":0,"y":0,"z":0}}])");

    DBTour known;
    known.id = 20, known.sceneId = 2, known.tourName = "Known";
    known.tourExhibits = {{1, "a1.mp3", "first stop"}};
    DBTour fresh;
    fresh.id = 21, fresh.sceneId = 4, fresh.tourName = "Origins", fresh.spriteUrl = "t.png",
    fresh.audioUrl = "t.mp3";
    fresh.achievementPoints = 40, fresh.tourDescription = "From the start", fresh.tourRating = 4.5f;
    fresh.tourExhibits = {{1, "s1.mp3", "one"}, {2, "s2.mp3", "two"}, {3, "", "three"}};
    // A refused write still reloads the list, which then shows the server's unchanged state.
    api.Answer("POST", "/api/tours", {.status = 401, .body = R"({"message":"Not an editor"})"});
    log->Clear();
    before = api.RequestCount();
    Run(loader.UpdateTourData(Options(), {std::make_shared<DBTour>(known), std::make_shared<DBTour>(fresh)},
                              "tok"));
    requests = api.Requests();
    ASSERT_EQ(requests.size(), before + 2);
    EXPECT_EQ(requests[before].body,
              R"([{"id":20,"sceneId":2,"tourExhibits":[{"exhibitId":1,"order":1,"audioUrl":"a1.mp3"}]},)"
              R"({"id":21,"sceneId":4,"tourName":"Origins","spriteUrl":"t.png","audioUrl":"t.mp3",)"
              R"("achievementPoints":40,"tourDescription":"From the start","tourExhibits":[)"
              R"({"exhibitId":1,"order":1,"audioUrl":"s1.mp3","description":"one"},)"
              R"({"exhibitId":2,"order":2,"audioUrl":"s2.mp3","description":"two"},)"
              R"({"exhibitId":3,"order":3,"audioUrl":"","description":"three"}]}])");
    EXPECT_EQ(requests[before + 1].path, "/api/tours");
    ASSERT_EQ(loader.GetTourData()->size(), 1u);
    EXPECT_EQ(loader.GetTourData()->at(0)->id, 20);
    EXPECT_EQ(log->Lines().size(), 2u);
}

}  // namespace
