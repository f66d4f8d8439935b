// The panel hub: one panel at a time among its children, the viewers that open over the library,
// the exhibit gates with the achievement of every opening, and the guide's tour list.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/DataManager.h"
#include "host/platform/Preferences.h"
#include "tests/content/AccountFixture.h"
#include "world/halls/Seams.h"
#include "world/hub/HubPanels.h"
#include "world/hub/LevelController.h"

namespace {

// A web store holding one record of each kind a viewer shows, a signed-out account controller
// and a hub whose panels record what they are handed.
class LevelControllerTest : public accounts::AccountTest {
protected:
    // The order matters: the store finishes loading before any hub exists, and the hub's root
    // stays inactive until every panel and hook is assigned, so the hub never wakes half wired.
    LevelControllerTest() {
        DataManager::ResetClassState();
        host::Preferences::SetString("LANGUAGE", "en");
        host::Preferences::SetInt(LevelController::TUTORIAL_KEY, 1);  // the tutorial has its own test
        // Answers whatever has no answer of its own below, such as the view counts and
        // achievements the tests cause.
        api.SetDefaultAnswer({.status = 200, .body = "{}"});
        api.Answer("GET", "/api/artifacts", {.body = R"({"artifacts":[{"id":5,"name":"Rifle"}]})"});
        api.Answer("GET", "/api/photos", {.body = R"({"photos":[{"id":7}]})"});
        api.Answer("GET", "/api/videos", {.body = R"({"videos":[{"id":8}]})"});
        api.Answer("GET", "/api/books", {.body = R"({"books":[{"id":9}]})"});
        api.Answer("GET", "/api/profiles", {.body = R"({"profiles":[{"id":10}]})"});
        api.Answer("GET", "/api/albums", {.body = R"({"albums":[{"id":11}]})"});
        store = host->CreateObject("DataManager")->AddComponent<DataManager>();
        store->dataSource = DataManager::DataSource::WebDataLoader;
        EXPECT_TRUE(StepUntil([] { return DataManager::loadFinished; }));
        // Marks where the loading requests end, so that After() can leave them out.
        loadRequests = api.RequestCount();

        root = host->CreateObject("MainUI", nullptr, false);
        for (const char* name :
             {"Library", "ExhibitList", "Exhibit", "Tutorial", "TourList", "GuideVideo", "Tour", "Pictures",
              "VideoPanel", "Book", "Article", "Athlete", "Venue", "Country"}) {
            panels[name] = host->CreateObject(name, root);
            panels[name]->SetActive(false);
        }
        // The viewer sits one level below the hub's child, so showing a video means activating
        // VideoPanel, its parent. That is why the expected shown name is VideoPanel while the call
        // names Video.
        panels["Video"] = host->CreateObject("Video", panels["VideoPanel"]);
        hub = root->AddComponent<LevelController>();
        hub->libraryPanel = panels["Library"];
        hub->exhibitListPanel = panels["ExhibitList"];
        hub->exhibitPanel = panels["Exhibit"];
        hub->tutorialPanel = panels["Tutorial"];
        hub->tourListPanel = panels["TourList"];
        hub->guideVideoPanel = panels["GuideVideo"];
        hub->tourPanel = panels["Tour"];
        hub->imageViewer = panels["Pictures"];
        hub->videoViewer = panels["Video"];
        hub->bookPanel = panels["Book"];
        hub->articlePanel = panels["Article"];
        hub->playerProfile = panels["Athlete"];
        hub->venueViewerPanel = panels["Venue"];
        hub->countryViewer = panels["Country"];

        // Builds one recorder for hooks with different item types, as it needs nothing but an id.
        // It also notes whether the panel was visible at the moment of the call, which pins the
        // order: "book 9 on Book (shown)" means shown first and filled second, "image 7 on
        // Pictures" the reverse.
        auto record = [this](const std::string& what) {
            return [this, what](host::Object& panel, auto item) {
                calls.push_back(what + " " + std::to_string(item->id) + " on " + panel.name + Shown(panel));
            };
        };
        HubPanels::initImage = record("image");
        HubPanels::initAlbum = record("album");
        HubPanels::initVideo = record("video");
        HubPanels::setBook = record("book");
        HubPanels::setArticle = record("article");
        HubPanels::setProfile = record("profile");
        // Activating the panel here is needed by the gate tests, where a second tap is refused
        // because the exhibit panel is already open.
        HubPanels::openExhibit = [this](host::Object& panel, std::shared_ptr<DBExhibit> exhibit, bool tour) {
            calls.push_back("exhibit " + std::to_string(exhibit->id) + (tour ? " tour" : ""));
            panel.SetActive(true);  // the panel shows itself through its opened event
        };
        HubPanels::setVideoFilterOnly = [this](host::Object& panel) {
            calls.push_back("videos only on " + panel.name);
        };
        root->SetActive(true);
    }
    // The hooks capture this fixture, so leaving them in the static tables would let a later test
    // call into a destroyed object.
    ~LevelControllerTest() override {
        Seams::ResetClassState();
        HubPanels::ResetClassState();
        DataManager::ResetClassState();
    }

    // Asks for visibility through the whole parent chain: Video is active itself but does not
    // count as shown while VideoPanel is hidden.
    static std::string Shown(const host::Object& panel) {
        return panel.ActiveInHierarchy() ? " (shown)" : "";
    }

    // Joins the names of the root's active direct children with spaces, in child order, so
    // "Library Exhibit" also proves that no other panel is open. Deeper objects such as Video are
    // not listed.
    std::string ShownPanels() const {
        std::string shown;
        for (host::Object* child : root->Children())
            if (child->ActiveSelf()) shown += (shown.empty() ? "" : " ") + child->name;
        return shown;
    }

    // Carries just an id, a kind and a count of 3, not the full record. The exhibit, image, video,
    // book, profile and album have to be found in the store by id.
    std::shared_ptr<DBBaseItem> Item(ItemType kind, int id) {
        auto item = std::make_shared<DBBaseItem>();
        item->id = id;
        item->itemTypeId = kind;
        item->hitCounter = 3;
        return item;
    }

    // Returns a copy of the requests sent since the store finished loading.
    std::vector<test::RecordedRequest> After() const {
        auto requests = api.Requests();
        return {requests.begin() + static_cast<long>(loadRequests), requests.end()};
    }

    DataManager* store = nullptr;
    size_t loadRequests = 0;
    host::Object* root = nullptr;
    std::map<std::string, host::Object*> panels;
    LevelController* hub = nullptr;
    std::vector<std::string> calls;
};

TEST_F(LevelControllerTest, EachKindOpensItsViewerAndEveryItemCountsAView) {
    struct Case {
        ItemType kind;
        int id;
        std::string call;   // what the viewer was handed, empty for nothing
        std::string shown;  // the hub's shown children afterwards
    };
    // The last column separates two behaviours: exhibits, pictures, albums and videos open over
    // the library, while a book, article or profile replaces it. Article 12 opens although the
    // store was served no articles, so it needs no lookup.
    const std::vector<Case> cases = {
        {ItemType::Exhibit, 5, "exhibit 5", "Library Exhibit"},
        {ItemType::Image, 7, "image 7 on Pictures", "Library Pictures"},
        {ItemType::Video, 8, "video 8 on Video", "Library VideoPanel"},
        {ItemType::Book, 9, "book 9 on Book (shown)", "Book"},
        {ItemType::Article, 12, "article 12 on Article (shown)", "Article"},
        {ItemType::Profile, 10, "profile 10 on Athlete (shown)", "Athlete"},
        {ItemType::Album, 11, "album 11 on Pictures", "Library Pictures"},
        {ItemType::Audio, 13, "", "Library"},
        {ItemType::File, 14, "", "Library"},
        {ItemType::None, 15, "", "Library"},
        // Ids the store does not hold open nothing.
        {ItemType::Exhibit, 99, "", "Library"},
        {ItemType::Image, 99, "", "Library"},
        {ItemType::Video, 99, "", "Library"},
        {ItemType::Book, 99, "", "Library"},
        {ItemType::Profile, 99, "", "Library"},
        {ItemType::Album, 99, "", "Library"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.id));
        // Each case starts from the open library. Opening it records a "videos only" call, so the
        // calls are cleared afterwards.
        hub->OpenLibraryPanel();
        calls.clear();
        log->Clear();
        size_t before = api.RequestCount();
        auto item = Item(c.kind, c.id);
        hub->OpenItem(item);
        EXPECT_EQ(item->hitCounter, 4);
        // Waits for exactly one more request and for the store's tasks to end, so the checks below
        // see a finished view count.
        ASSERT_TRUE(
            StepUntil([&] { return api.RequestCount() == before + 1 && store->RunningTaskCount() == 0; }));
        // The view is posted under the item's id whatever its kind, even for id 99, which opens
        // nothing.
        EXPECT_EQ(After().back().path, "/api/elements/" + std::to_string(c.id));
        EXPECT_EQ(calls, c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
        EXPECT_EQ(ShownPanels(), c.shown);
        // ItemType::None also opens nothing but gives no warning, unlike Audio and File.
        bool noViewer = c.kind == ItemType::Audio || c.kind == ItemType::File;
        EXPECT_EQ(log->Contains("warning: Viewer not implemented!"), noViewer);
        // Leaves the hub empty, so that the null item after the loop can be shown to open nothing.
        for (host::Object* child : root->Children()) child->SetActive(false);
    }
    hub->OpenItem(nullptr);
    EXPECT_EQ(ShownPanels(), "");
    // The local count saturates at the top of int.
    auto busiest = Item(ItemType::Audio, 13);
    // One more than this does not fit in an int, and signed overflow is undefined, so the count
    // has to stay where it is.
    busiest->hitCounter = std::numeric_limits<int>::max();
    hub->OpenItem(busiest);
    EXPECT_EQ(busiest->hitCounter, std::numeric_limits<int>::max());
}

TEST_F(LevelControllerTest, OpeningAPanelHidesEveryOtherChildFirst) {
    hub->OpenLibraryPanel();
    EXPECT_EQ(calls, std::vector<std::string>{"videos only on Library"});
    EXPECT_EQ(ShownPanels(), "Library");
    EXPECT_EQ(hub->OpenPanel(), panels["Library"]);
    // Shown behind the hub's back, so the next opening must hide it by going through the children
    // and not just the panel the hub opened last.
    panels["Country"]->SetActive(true);
    hub->OpenExhibitPanel();
    EXPECT_EQ(ShownPanels(), "ExhibitList");

    // The hall's taps reach the hub through its seams while it is the hub.
    ASSERT_TRUE(Seams::openLibraryPanel);
    Seams::openLibraryPanel();
    EXPECT_EQ(ShownPanels(), "Library");
    Seams::openExhibitPanel();
    EXPECT_EQ(ShownPanels(), "ExhibitList");
    // Destroying the hub must also clear its seams and its instance, or a later tap in the hall
    // would reach a dead object.
    host::Destroy(root);
    StepFrames(1);
    EXPECT_FALSE(Seams::openLibraryPanel);
    EXPECT_FALSE(LevelController::instance);
}

TEST_F(LevelControllerTest, ExhibitGatesAndTheAchievementOfEveryOpening) {
    // Achievements are posted for a signed-in account, so the counts below depend on this.
    SignIn("tok-ann", accounts::ANN_RECORD);
    auto achievements = [&] { return RequestsTo("POST", "/api/achievements").size(); };
    // Requests go out from store tasks, so the counts are read after those have ended. This
    // matters most where nothing new is expected, as a late post would otherwise go unnoticed.
    auto settle = [&] { StepUntil([&] { return store->RunningTaskCount() == 0; }); };

    hub->OpenExhibit(5, false);
    settle();
    EXPECT_EQ(calls, std::vector<std::string>{"exhibit 5"});
    ASSERT_EQ(achievements(), 1u);
    // The name is built from the exhibit's id: 5 gives EXHIBIT_5.
    EXPECT_EQ(RequestsTo("POST", "/api/achievements")[0].body, R"({"name":"EXHIBIT_5","points":10})");

    // The panel is open: a second tap opens nothing and sends nothing.
    hub->OpenExhibit(5, false);
    settle();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(achievements(), 1u);

    // Closed again, the same exhibit counts again.
    panels["Exhibit"]->SetActive(false);
    hub->OpenExhibit(5, false);
    settle();
    EXPECT_EQ(achievements(), 2u);

    // During a tour only the tour's own openings pass, and they replace the open exhibit.
    Seams::tourInProgress = [] { return true; };
    // Closing the panel first means the refusal that follows can come from the running tour alone,
    // not from an exhibit being open.
    panels["Exhibit"]->SetActive(false);
    hub->OpenExhibit(5, false);
    // Passes the tour gate, but the store holds no exhibit 99, so there is neither a call nor an
    // achievement.
    hub->OpenExhibit(99, true);
    // Open again, the state in which an ordinary tap is refused; the tour's opening of exhibit 5
    // must still go through and raises the achievements from 2 to 3.
    panels["Exhibit"]->SetActive(true);
    hub->OpenExhibit(5, true);
    settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"exhibit 5", "exhibit 5", "exhibit 5 tour"}));
    EXPECT_EQ(achievements(), 3u);

    // Signed out, the opening goes on and nothing is posted.
    controller->LogOut();
    // The tour is still running, so this has to be one of its own openings to pass. The calls rise
    // to 4 while the achievements stay at 3.
    hub->OpenExhibit(5, true);
    settle();
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(achievements(), 3u);
}

TEST_F(LevelControllerTest, TheGuideVideoShowsWithTheFirstTourListEver) {
    // No tour controller: the guide opens nothing.
    hub->OpenToursWithGuide();
    EXPECT_EQ(ShownPanels(), "");
    EXPECT_TRUE(log->Contains("warning: There is no TourController to open the tours with"));

    bool touring = true;
    // Captures the flag by reference, so setting it to false later ends the tour without replacing
    // the seam.
    Seams::tourInProgress = [&] { return touring; };
    hub->OpenToursWithGuide();
    EXPECT_EQ(ShownPanels(), "");

    touring = false;
    panels["Library"]->SetActive(true);
    hub->OpenToursWithGuide();
    // The library is hidden by the tour list, and the guide video then joins the list instead of
    // replacing it.
    EXPECT_EQ(ShownPanels(), "TourList GuideVideo");
    // This stored mark keeps the video from showing again.
    EXPECT_EQ(host::Preferences::GetInt(LevelController::GUIDE_VIDEO_KEY), 1);

    host::Preferences::Forget();  // as read again after a restart
    hub->OpenToursWithGuide();
    // The mark is read back from storage, so the list opens alone and the guide video left open
    // above is hidden.
    EXPECT_EQ(ShownPanels(), "TourList");
}

TEST_F(LevelControllerTest, TheVenueViewerHidesThePlayerUntilItCloses) {
    // The player stands outside the hub's root, so hiding the other panels does not touch it; the
    // venue viewer has to hide it separately.
    host::Object* player = host->CreateObject("Player");
    player->tag = "Player";
    std::vector<std::string> venues;
    HubPanels::openVenue = [&](host::Object&, const Venue& venue) { venues.push_back(venue.venueName); };

    hub->OpenVenue(Venue{"Oberhof", "", ""});  // closed: only the panel opens
    EXPECT_EQ(ShownPanels(), "Venue");
    EXPECT_FALSE(player->ActiveSelf());
    EXPECT_TRUE(venues.empty());
    // The panel is open by now, so the venue reaches the hook. The list holds Ruhpolding alone, as
    // Oberhof was not kept for later.
    hub->OpenVenue(Venue{"Ruhpolding", "", ""});
    EXPECT_EQ(venues, std::vector<std::string>{"Ruhpolding"});

    hub->CloseVenueViewer();
    EXPECT_TRUE(player->ActiveSelf());
}

}  // namespace
