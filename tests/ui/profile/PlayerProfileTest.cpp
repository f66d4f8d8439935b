// The athlete profile: the record's texts, the contest tabs, the suggested athletes and the media
// strip; and the country viewer's address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Constants.h"
#include "content/UISpriteDownload.h"
#include "tests/ui/viewers/ViewerFixture.h"
#include "ui/profile/UICountryViewer.h"
#include "ui/profile/UIPlayerProfile.h"
#include "ui/strip/UIEmbeddedMediaItem.h"

namespace {

using Names = std::vector<std::string>;

// Runs the athlete panel against a catalogue composed here as JSON text. The fixture loads it,
// builds the panel's widgets and row templates by hand, and the panel tests pass an athlete to
// SetProfile and step frames, because the filling goes on after the call returns. Athlete 800 has
// contests and media while 801 has neither, so switching from one to the other shows what is
// stopped, emptied or hidden. The country viewer is tested on an object of its own.
std::string Catalogue() {
    // Athlete 800 is shown; 801 to 808 are the others, 801 and 802 viewed equally often.
    std::string elements = R"({"id":401,"itemTypeId":128},)";
    // Number 401 ties three places together: the related media here, the element with that id and
    // the album with that id, whose four images become the strip's thumbnails.
    std::string profiles =
        R"({"id":800,"name":"Ilvara","country":"Norway","wCupStarts":140,"wCupVictories":12,"wCupVictoriesInd":5,)"
        R"("status":"retired","profilePicUrl":"https://pics.example/ilvara.jpg","relatedMediaElements":[401],)"
        R"("participatedIn":[{"contestName":"1998","participationInfo":"Gold"},)"
        R"({"contestName":"2002","participationInfo":"Silver"},{"contestName":"2006","participationInfo":"Fourth"}]})";
    // Entry i belongs to athlete 800 + i. Without 800 the order is 804 (9), 807 (8), 801 and 802
    // (7 each), 808 (4), 805 (3), and then 806 (2) and 803 (1), which fall outside the six
    // suggestions.
    const int hits[] = {50, 7, 7, 1, 9, 3, 2, 8, 4};
    for (int i = 0; i <= 8; ++i) {
        // The element of 800 is named P800 while its profile says Ilvara, so a test can tell which
        // of the two records a text came from.
        elements += R"({"id":)" + std::to_string(800 + i) + R"(,"name":"P)" + std::to_string(800 + i) +
                    R"(","itemTypeId":64,"hitCounter":)" + std::to_string(hits[i]) + "}" + (i < 8 ? "," : "");
        // Athlete 800 is already written in full above, so only the others are added, each with
        // its comma in front. They hold just an id, and so no contests or media.
        if (i > 0) profiles += R"(,{"id":)" + std::to_string(800 + i) + "}";
    }
    return R"({"elements":[)" + elements + R"(],"profiles":[)" + profiles +
           R"(],"albums":[{"id":401,"images":[{"imageUrl":"https://pics.example/a0.png"},)"
           R"({"imageUrl":"https://pics.example/a1.png"},{"imageUrl":"https://pics.example/a2.png"},)"
           R"({"imageUrl":"https://pics.example/a3.png"}]}]})";
}

class PlayerProfileTest : public viewers::ViewerTest {
protected:
    PlayerProfileTest() {
        LoadOffline(Catalogue());
        panelObject = host->CreateObject("PlayerProfile");
        panelObject->AddComponent<UISpriteDownload>()->image = panelObject->AddComponent<host::Picture>();
        panel = panelObject->AddComponent<UIPlayerProfile>();
        auto text = [&](const char* name) {
            return host->CreateObject(name, panelObject)->AddComponent<host::TextWidget>();
        };
        panel->playerName = text("Name");
        panel->country = text("Country");
        panel->wCupStarts = text("Starts");
        panel->wCupVictories = text("Victories");
        panel->status = text("Status");
        panel->contestDetails = text("Details");
        panel->contestDetailsBase = text("DetailsBase");
        panel->generalContentSizeFitter = panelObject->AddComponent<host::LayoutFitter>();

        panel->contestRoot = host->CreateObject("Contests", panelObject);
        // The template is inactive and has no parent, so it is never counted among the children of
        // contestRoot.
        auto* tab = host->CreateObject("Tab", nullptr, false);
        tab->AddComponent<host::TextWidget>();
        tab->AddComponent<host::LayoutFitter>();
        auto* contest = tab->AddComponent<UIContestItem>();
        contest->lineObject = host->CreateObject("Line", tab);
        contest->text = tab->GetComponent<host::TextWidget>();
        panel->contestPrefab = tab;

        panel->mayLikeRoot = host->CreateObject("MayLike", panelObject);
        panel->mayLikePrefab = RowTemplate();

        panel->mediaRoot = host->CreateObject("Media", panelObject);
        auto* thumbnail = host->CreateObject("Thumbnail", nullptr, false);
        thumbnail->AddComponent<UIEmbeddedMediaItem>()->frameImage = host->CreateObject("Frame", thumbnail);
        panel->mediaPrefab = thumbnail;
        panel->mediaPlayerObject = host->CreateObject("Player", panelObject);
        panel->mediaPlayer = panel->mediaPlayerObject->AddComponent<UIMediaPlayer>();
    }

    // Inactive children are skipped, so a tab that is merely hidden does not count.
    std::vector<UIContestItem*> Tabs() const {
        std::vector<UIContestItem*> tabs;
        for (host::Object* row : panel->contestRoot->Children())
            if (row->ActiveSelf()) tabs.push_back(row->GetComponent<UIContestItem>());
        return tabs;
    }
    // One character per tab, in child order: X where the line object is hidden, which marks the
    // highlighted tab, and a dot where it shows.
    std::string Highlights() const {
        std::string out;
        for (auto* tab : Tabs()) out += tab->lineObject->ActiveSelf() ? "." : "X";
        return out;
    }

    host::Object* panelObject;
    UIPlayerProfile* panel;
};

TEST_F(PlayerProfileTest, TheTextsTheTabsOneAFrameTheSuggestionsAndTheStrip) {
    panel->SetProfile(DataManager::instance->GetProfileById(800));
    EXPECT_EQ(panel->playerName->text, "Ilvara");
    EXPECT_EQ(panel->country->text, "Norway");
    EXPECT_EQ(panel->wCupStarts->text, "140");
    EXPECT_EQ(panel->wCupVictories->text, "12 (5 ind.)");
    EXPECT_EQ(panel->status->text, "retired");
    EXPECT_EQ(panelObject->GetComponent<UISpriteDownload>()->currentSprite,
              "https://pics.example/ilvara.jpg");

    // The count is taken before each step, so the leading 1 means that SetProfile itself makes the
    // first tab, before a frame has run.
    std::vector<size_t> tabs;
    for (int frame = 0; frame < 3; ++frame) {
        tabs.push_back(Tabs().size());
        StepFrames(1);
    }
    EXPECT_EQ(tabs, (std::vector<size_t>{1, 2, 3})) << "a tab a frame";
    EXPECT_EQ(Highlights(), "X..");
    EXPECT_EQ(panel->contestDetails->text, "Gold");
    EXPECT_EQ(panel->contestDetailsBase->text, "Gold");

    // The third tab shows its details; the highlight is the scene's to move.
    Tabs()[2]->OpenContest();
    // Opening the third tab changes the details from Gold to Fourth but leaves the line objects
    // alone, so the first tab still reads X.
    EXPECT_EQ(panel->contestDetails->text, "Fourth");
    EXPECT_EQ(Highlights(), "X..");

    StepFrames(8);
    // 801 and 802 tie at 7 views and keep their catalogue order. The athlete on show is left out
    // despite having the most views, 50.
    EXPECT_EQ(ShownRows(*panel->mayLikeRoot), (Names{"P804", "P807", "P801", "P802", "P808", "P805"}));
    auto thumbnails = panel->mediaRoot->GetComponentsInChildren<UIEmbeddedMediaItem>();
    ASSERT_EQ(thumbnails.size(), 4u) << "one per album picture";
    EXPECT_TRUE(thumbnails[0]->IsFramed());
    EXPECT_FALSE(thumbnails[1]->IsFramed());
    EXPECT_TRUE(panel->mediaPlayerObject->ActiveSelf());
}

TEST_F(PlayerProfileTest, ANewAthleteStopsTheFillBeforeAndOneWithoutContestsOrMediaKeepsTheDetails) {
    panel->SetProfile(DataManager::instance->GetProfileById(800));
    // No frame runs between the two calls, so the first athlete's fill is still under way when the
    // second replaces it.
    panel->SetProfile(DataManager::instance->GetProfileById(801));
    StepFrames(10);
    EXPECT_TRUE(Tabs().empty());
    // Empty is the widget's starting text: Gold from athlete 800 must not arrive during the call
    // or in the ten frames after it.
    EXPECT_EQ(panel->contestDetails->text, "") << "no contests: the details keep their text";
    EXPECT_EQ(ShownRows(*panel->mayLikeRoot).size(), 6u) << "one fill, not two side by side";
    // With 801 on show, 800 may be suggested and leads with its 50 views.
    EXPECT_EQ(ShownRows(*panel->mayLikeRoot).front(), "P800");
    EXPECT_FALSE(panel->mediaPlayerObject->ActiveSelf()) << "no media: the player area is hidden";
}

TEST_F(PlayerProfileTest, ThePagesFitterIsBackOnWhenItsCycleIsStoppedDuringTheWait) {
    host::LayoutFitter& fitter = *panel->generalContentSizeFitter;
    // Stopped by the next athlete, one without contests that never cycles the fitter itself, and
    // by hiding the panel.
    for (bool hide : {false, true}) {
        panelObject->SetActive(true);
        panel->SetProfile(DataManager::instance->GetProfileById(800));
        // The interruption must fall while the fitter is off. If that moment is never reached, the
        // checks below would prove nothing, so the test ends here.
        ASSERT_TRUE(StepUntil([&] { return !fitter.IsEnabled(); }, std::chrono::seconds(1)))
            << "the first contest's details cycle the fitter";
        if (hide)
            panelObject->SetActive(false);
        else
            panel->SetProfile(DataManager::instance->GetProfileById(801));
        // The extra frames would also expose a leftover cycle that switches the fitter off again
        // later.
        StepFrames(10);
        EXPECT_TRUE(fitter.IsEnabled()) << (hide ? "hidden" : "the next athlete");
    }
}

TEST_F(PlayerProfileTest, TheCountryViewerLoadsFromTheFlagFolderBelowTheServer) {
    auto* viewerObject = host->CreateObject("CountryViewer");
    auto* viewer = viewerObject->AddComponent<UICountryViewer>();
    viewer->descriptionImage = viewerObject->AddComponent<UISpriteDownload>();
    viewer->descriptionImage->image = viewerObject->AddComponent<host::Picture>();
    viewer->OpenCountry("nor.png");
    // No frame is stepped after OpenCountry, so the address has to be set within the call itself.
    EXPECT_EQ(viewer->descriptionImage->currentSprite,
              Constants::APP_URL() + "QuelmWebGL/country_flags/nor.png");
}

}  // namespace
