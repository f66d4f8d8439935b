// The per-user gate with the web loader behind the content store: posts go out with the visitor's
// token only while signed in, and sharing a picture, video or album saves it first.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/DataManager.h"
#include "host/platform/Preferences.h"
#include "host/platform/ShareSheet.h"
#include "tests/content/AccountFixture.h"

namespace accounts {
namespace {

// Drives the profile controller's per-user posts through a content store that talks to a scripted
// HTTP API. The constructor puts the store on the web loader, waits for the catalogue load and
// notes how many requests it took, so later checks can leave those out. The tests then sign in or
// out through the inherited fixture, call the controller, step frames and compare what the API
// recorded. Store state and the share sheet outlive a single test, so both are reset at either
// end.
class AccountPostsTest : public AccountTest {
protected:
    AccountPostsTest() {
        DataManager::ResetClassState();
        host::ShareSheet::Reset();
        // The share link checked in the last test starts its path with this language:
        // "en/library-catalog/media/7".
        host::Preferences::SetString("LANGUAGE", "en");
        // Set before the store exists, so each catalogue request gets an empty object and the load
        // can end without scripted lists.
        api.SetDefaultAnswer({.status = 200, .body = "{}"});
        auto* storeObject = host->CreateObject("DataManager");
        store = storeObject->AddComponent<DataManager>();
        store->dataSource = DataManager::DataSource::WebDataLoader;
        EXPECT_TRUE(StepUntil([] { return DataManager::loadFinished; }));
        loadRequests = api.RequestCount();
    }
    ~AccountPostsTest() override {
        DataManager::ResetClassState();
        host::ShareSheet::Reset();
    }

    // The requests that came after the catalogue load.
    std::vector<test::RecordedRequest> Posts() const {
        // The named copy gives both iterators the same vector to point into.
        auto requests = api.Requests();
        return {requests.begin() + static_cast<long>(loadRequests), requests.end()};
    }

    // Here count is the total since the catalogue load, not since the previous call, so callers
    // add the sign-in requests themselves. Waiting for the tasks as well means the answers have
    // been handled, not merely the requests sent.
    bool PostsArrive(size_t count) {
        return StepUntil(
            [&] { return api.RequestCount() == loadRequests + count && store->RunningTaskCount() == 0; });
    }

    DataManager* store = nullptr;
    size_t loadRequests = 0;
};

struct Post {
    std::function<void(ProfileController&)> send;
    std::string path, body;
};

// Paths differ from entry to entry because the test looks requests up by path. The two numbers in
// a call differ too, so swapped arguments would show: RateTour(3, 5) must give id 3 and rating 5.
const std::vector<Post> POSTS = {
    {[](ProfileController& c) { c.CompleteAchievement(Achievement("QUIZ_4", 10)); }, "/api/achievements",
     R"({"name":"QUIZ_4","points":10})"},
    {[](ProfileController& c) { c.RateTour(3, 5); }, "/api/tours/rating", R"({"id":3,"rating":5})"},
    {[](ProfileController& c) { c.RateQuiz(4, 2); }, "/api/quiz/rating", R"({"id":4,"rating":2})"},
    {[](ProfileController& c) { c.RateItemSearch(6, 1); }, "/api/item-search/rating",
     R"({"id":6,"rating":1})"},
    {[](ProfileController& c) { c.CompleteQuiz(4, 7); }, "/api/quiz/save/result",
     R"({"id":4,"correctAnswers":7})"},
    {[](ProfileController& c) { c.CompleteItemSearch(6, 3); }, "/api/item-search/save/result",
     R"({"id":6,"correctAnswers":3})"},
    {[](ProfileController& c) { c.SaveExhibit(12); }, "/api/save/artifacts", R"({"artifacts":[12]})"},
};

TEST_F(AccountPostsTest, PostsGoOutOnlyWhileSignedIn) {
    // The comment is a task that has to be run, so it is not in the table. It must come to its end
    // when signed out as well, and its quotes check the JSON escaping.
    auto sendAll = [&] {
        for (const auto& post : POSTS) post.send(*controller);
        EXPECT_TRUE(RunToEnd(controller->AddComment("Great \"rifle\"", -1)));
    };

    // Never signed in: nothing is sent and nothing logged.
    log->Clear();
    sendAll();
    // A post that was only queued would go out during these frames and be noticed.
    StepFrames(3);
    EXPECT_TRUE(Posts().empty());
    EXPECT_TRUE(log->Lines().empty());

    SignIn("tok-ann", ANN_RECORD);
    // Signing in may make requests of its own; they are counted here so the wait below expects
    // them plus seven table posts and one comment.
    const size_t signInRequests = Posts().size();
    sendAll();
    ASSERT_TRUE(PostsArrive(signInRequests + POSTS.size() + 1));
    // Posts travel side by side, so they may arrive in any order.
    std::map<std::string, test::RecordedRequest> byPath;
    // A repeated path would overwrite its earlier entry, but the exact total awaited above leaves
    // no room for a duplicate beside a full set.
    for (const auto& request : Posts()) byPath[request.path] = request;
    std::vector<Post> expected = POSTS;
    // The empty send is never called, since the loop below reads only path and body.
    expected.push_back({nullptr, "/api/chat", R"({"exhibitId":-1,"message":"Great \"rifle\""})"});
    for (const auto& post : expected) {
        SCOPED_TRACE(post.path);
        ASSERT_EQ(byPath.count(post.path), 1u);
        const auto& sent = byPath[post.path];
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.body, post.body);
        EXPECT_EQ(sent.Header("Authorization"), "Bearer tok-ann");
    }

    // Signed out: dropped again, though the token is still held.
    controller->LogOut();
    const size_t before = api.RequestCount();
    log->Clear();
    sendAll();
    StepFrames(3);
    EXPECT_EQ(api.RequestCount(), before);
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(AccountPostsTest, SharingAPictureVideoOrAlbumSavesItFirstWhileSignedIn) {
    SignIn("tok-ann", ANN_RECORD);
    size_t savesRunningAtShare = 0;
    // The listener runs while the sheet is being opened, so it sees whether the save task had
    // already started by then.
    host::ShareSheet::SetListener(
        [&](const host::ShareRequest&) { savesRunningAtShare = store->RunningTaskCount(); });

    struct Case {
        int id;
        ItemType kind;
        bool saved;
    };
    const std::vector<Case> cases = {
        {7, ItemType::Video, true},     {8, ItemType::Image, true},  {9, ItemType::Album, true},
        {12, ItemType::Exhibit, false}, {30, ItemType::Book, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto item = std::make_shared<DBBaseItem>();
        item->id = c.id;
        item->itemTypeId = c.kind;
        const size_t before = api.RequestCount();
        controller->ShareItem(item);
        // No frame has passed since ShareItem, so both the save's start and the opening of the
        // sheet happened inside that call.
        EXPECT_EQ(savesRunningAtShare, c.saved ? 1u : 0u);
        // The save must end before the next case, or its task would still be counted there.
        ASSERT_TRUE(StepUntil([&] { return store->RunningTaskCount() == 0; }));
        StepFrames(2);
        auto requests = api.Requests();
        ASSERT_EQ(requests.size(), before + (c.saved ? 1 : 0));
        if (c.saved) {
            EXPECT_EQ(requests.back().path, "/api/save/materials");
            EXPECT_EQ(requests.back().body, "{\"materials\":[" + std::to_string(c.id) + "]}");
            EXPECT_EQ(requests.back().Header("Authorization"), "Bearer tok-ann");
        }
    }

    // Signed out the same video is shared with the same link and not saved.
    controller->LogOut();
    auto video = std::make_shared<DBBaseItem>();
    video->id = 7;
    video->itemTypeId = ItemType::Video;
    const size_t before = api.RequestCount();
    controller->ShareItem(video);
    EXPECT_EQ(savesRunningAtShare, 0u);
    StepFrames(3);
    EXPECT_EQ(api.RequestCount(), before);
    EXPECT_EQ(host::ShareSheet::Requests().back().text, api.BaseUrl() + "en/library-catalog/media/7");
    // Five cases and the signed-out video make six: an item reaches the sheet whether or not it is
    // saved.
    EXPECT_EQ(host::ShareSheet::Requests().size(), cases.size() + 1);
}

}  // namespace
}  // namespace accounts
