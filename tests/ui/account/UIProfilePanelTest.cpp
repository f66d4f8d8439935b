// The profile panel against a loopback content API and an offline catalogue: the reload at each
// showing, the texts, the three lists and their rows, the achievement labels, and the sign-in
// and sign-out switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/DataManager.h"
#include "content/EventManager.h"
#include "content/LocalizationText.h"
#include "content/ObjectPooler.h"
#include "host/platform/Preferences.h"
#include "tests/content/AccountFixture.h"
#include "ui/account/UIAchievement.h"
#include "ui/account/UIProfilePanel.h"
#include "ui/common/UIBasicElementItem.h"

namespace accounts {
namespace {

// Both quizzes carry id 2, so a lookup by id has to settle on the first, "Rifle Quiz". Ids 42 and
// 99, which the tests also ask for, are absent on purpose.
const std::string CATALOGUE = R"({
  "elements": [{"id": 3, "name": "Start Gate", "itemType": "Exhibit", "itemTypeId": 1},
               {"id": 5, "name": "Wax Bench", "itemType": "Exhibit", "itemTypeId": 1},
               {"id": 7, "name": "Relay Photo", "itemType": "Photo", "itemTypeId": 2}],
  "quizzes": [{"id": 2, "name": "Rifle Quiz"}, {"id": 2, "name": "Second Quiz Two"}],
  "tours": [{"id": 4, "sceneId": 1, "tourName": "Medal Tour"}],
  "itemsSearch": [{"id": 9, "name": "Find the Skis"}]
})";

// The only key translated here is the one behind the SHOOTING label, so a language switch can
// change that row and no other.
const std::string TABLE = R"(<?xml version="1.0" encoding="utf-8"?>
<LocalizationText><TextKeys>
  <TextKey name="@Shooting"><en>Shooting range</en><de>Schießstand</de></TextKey>
</TextKeys></LocalizationText>
)";

// Builds a signed-out app with one hidden profile panel, its widgets and two row templates. Tests
// sign in, show the panel, step frames until its reload ends, then read the texts and rows back
// from the widgets.
class UIProfilePanelTest : public AccountTest {
protected:
    // Static state goes first, then the package files are written, and only then is the
    // DataManager created, because the single frame stepped afterwards must find the catalogue in
    // place to set loadFinished.
    UIProfilePanelTest() {
        DataManager::ResetClassState();
        LocalizationText::ResetClassState();
        host::Preferences::SetString("LANGUAGE", "en");
        WritePackageFile("LocalizationText.xml", TABLE);
        WritePackageFile("db_local.json", CATALOGUE);
        host->CreateObject("Pool")->AddComponent<ObjectPooler>();
        host->CreateObject("Hub")->AddComponent<EventManager>();
        host->CreateObject("DataManager")->AddComponent<DataManager>();
        StepFrames(1);
        EXPECT_TRUE(DataManager::loadFinished);

        loginPanel = host->CreateObject("LoginMenu");
        loginPanel->SetActive(false);
        host::Object* panelObject = host->CreateObject("ProfilePanel");
        // The panel stays hidden while its fields are set, since showing it starts a reload that
        // fills these widgets.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<UIProfilePanel>();
        panel->loginPanel = loginPanel;
        // The panel switches its own object here, so opening and signing out can be read from
        // panel->GetObject().
        panel->profilePanel = panelObject;
        panel->nameText = Text("Name", panelObject);
        panel->emailText = Text("Email", panelObject);
        panel->achievementPointsText = Text("Points", panelObject);
        panel->contentRoot = host->CreateObject("Content", panelObject);

        // Row templates live hidden, as package templates do.
        host::Object* material = host->CreateObject("MaterialRow");
        material->SetActive(false);
        material->AddComponent<UIBasicElementItem>()->itemName = Text("Name", material);
        panel->materialPrefab = material;
        host::Object* achievement = host->CreateObject("AchievementRow");
        achievement->SetActive(false);
        auto* shown = achievement->AddComponent<UIAchievement>();
        shown->pointsText = Text("Points", achievement);
        shown->achievementText = Text("Label", achievement);
        panel->achievementPrefab = achievement;
    }
    ~UIProfilePanelTest() override {
        // The host and its components go before the class state they use is reset.
        host.reset();
        DataManager::ResetClassState();
        ObjectPooler::ResetClassState();
        LocalizationText::ResetClassState();
    }

    host::TextWidget* Text(const std::string& name, host::Object* parent) {
        return host->CreateObject(name, parent)->AddComponent<host::TextWidget>();
    }
    // Hiding first makes the activation a real change even when the panel is already shown, so
    // each call counts as a new showing.
    void Show() {
        panel->GetObject().SetActive(false);
        panel->GetObject().SetActive(true);
    }
    // Needs both conditions: a request beyond those counted before proves that this showing
    // reached the server, and zero running tasks proves that its answer has been dealt with. A
    // failed answer satisfies it too.
    bool ShowAndAwaitReload() {
        size_t before = RequestsTo("GET", "/api/user").size();
        Show();
        return StepUntil(
            [&] { return RequestsTo("GET", "/api/user").size() > before && panel->RunningTaskCount() == 0; });
    }
    // What the shown rows say: the item name of a material row, "points label" of an achievement.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (host::Object* row : panel->contentRoot->Children()) {
            // Pooled rows can remain under the content root while hidden, so only active children
            // count as the list.
            if (!row->ActiveSelf()) continue;
            if (auto* item = row->GetComponent<UIBasicElementItem>()) rows.push_back(item->itemName->text);
            if (auto* a = row->GetComponent<UIAchievement>())
                rows.push_back(a->pointsText->text + " " + a->achievementText->text);
        }
        return rows;
    }

    host::Object* loginPanel = nullptr;
    UIProfilePanel* panel = nullptr;
};

TEST_F(UIProfilePanelTest, AchievementNamesBecomeTheNameOfWhatEarnedThem) {
    // The text before the first underscore picks the kind and the next part gives the id, so
    // "EXHIBIT_5_extra" still finds exhibit 5. SHOOTING ignores its id. A known kind whose id is
    // missing, not a number or not in the catalogue gives an empty label, while an unknown kind, a
    // lower-case one or a name with no underscore gives the fallback.
    const std::pair<std::string, std::string> cases[] = {
        {"EXHIBIT_5", "Wax Bench"},
        {"EXHIBIT_5_extra", "Wax Bench"},
        {"QUIZ_2", "Rifle Quiz"},
        {"TOUR_4", "Medal Tour"},
        {"ITEMSEARCH_9", "Find the Skis"},
        {"SHOOTING_0", "Shooting range"},
        {"SHOOTING_x", "Shooting range"},
        {"EXHIBIT_99", ""},
        {"TOUR_", ""},
        {"QUIZ_two", ""},
        {"exhibit_5", "OLD ACHIEVEMENT"},
        {"MEDAL_1", "OLD ACHIEVEMENT"},
        {"EXHIBIT", "OLD ACHIEVEMENT"},
        {"", "OLD ACHIEVEMENT"},
    };
    for (const auto& [name, label] : cases) EXPECT_EQ(UIAchievement::Label(name), label) << name;
}

TEST_F(UIProfilePanelTest, EachShowingReloadsTheRecordAndFillsTheTextsAndTheChosenList) {
    SignIn("tok-ann-3", ANN_RECORD);
    // The saved ids run 5, 3, 42, which is not the catalogue's order, so the rows show that the
    // list follows the record.
    api.Answer(
        "GET", "/api/user",
        {.status = 200,
         .body = R"({"user":{"email":"ann@example.org","name":"Ann Lee","savedExhibitsIds":[5,3,42],)"
                 R"("savedMaterialsIds":[7],"completedAchievements":[{"name":"SHOOTING_0","points":5},)"
                 R"({"name":"EXHIBIT_3","points":10},{"name":"FORGOTTEN","points":2}]}})"});
    ASSERT_TRUE(ShowAndAwaitReload());
    EXPECT_EQ(RequestsTo("GET", "/api/user").back().Header("Authorization"), "Bearer tok-ann-3");
    EXPECT_EQ(panel->nameText->text, "Ann Lee");
    EXPECT_EQ(panel->emailText->text, "ann@example.org");
    // The sum covers every achievement, 5 + 10 + 2 = 17, including the one whose name is not
    // recognised.
    EXPECT_EQ(panel->achievementPointsText->text, "17");
    // An id the catalogue lacks still gets its row.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Wax Bench", "Start Gate", ""}));

    // Taken before the tabs are switched and compared after them, so a fetch caused by
    // SelectCategory would show up as a higher count.
    const size_t reloads = RequestsTo("GET", "/api/user").size();
    panel->SelectCategory(ProfileListCategory::Achievements);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"5 Shooting range", "10 Start Gate", "2 OLD ACHIEVEMENT"}));
    // A language switch relabels the rows shown.
    LocalizationText::SetLanguage("de");
    // Only the shooting label comes from the text table; the exhibit name comes from the catalogue
    // and the fallback is fixed, so both stay as they were.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"5 Schießstand", "10 Start Gate", "2 OLD ACHIEVEMENT"}));
    LocalizationText::SetLanguage("en");
    panel->SelectCategory(ProfileListCategory::Materials);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Relay Photo"});
    // The value 3 selects none of the three lists, and the rows of the previous tab must go rather
    // than linger.
    panel->SelectCategory(static_cast<ProfileListCategory>(3));
    EXPECT_EQ(Rows(), std::vector<std::string>{});
    EXPECT_EQ(RequestsTo("GET", "/api/user").size(), reloads);  // a tab only rebuilds the list

    // The tab stays chosen; a failed reload fills the panel from the record in memory.
    panel->SelectCategory(ProfileListCategory::Materials);
    // Replaces the earlier answer. The wait below still succeeds, because it asks for a request
    // and finished tasks, not for status 200.
    api.Answer("GET", "/api/user", {.status = 500, .body = R"({"message":"down"})"});
    ASSERT_TRUE(ShowAndAwaitReload());
    EXPECT_EQ(Rows(), std::vector<std::string>{"Relay Photo"});
    EXPECT_EQ(panel->achievementPointsText->text, "17");
    // The token travels in the Authorization header only; no log line may contain it, not even
    // after the failed reload.
    for (const std::string& line : log->Lines()) EXPECT_EQ(line.find("tok-ann-3"), std::string::npos) << line;
}

TEST_F(UIProfilePanelTest, HidingThePanelEndsTheReloadAndKeepsTheTexts) {
    SignIn("tok-ann-3", ANN_RECORD);
    ASSERT_TRUE(ShowAndAwaitReload());
    EXPECT_EQ(panel->nameText->text, "Ann Lee");
    // A held answer keeps the request open until ReleaseHeld, so the panel can be hidden while its
    // reload is in flight. It carries another person's record, which makes a late write visible.
    api.Answer("GET", "/api/user", {.status = 200, .body = BEN_RECORD, .held = true});
    const size_t before = RequestsTo("GET", "/api/user").size();
    Show();
    // Hiding before the request has arrived would test a reload that never started.
    ASSERT_TRUE(StepUntil([&] { return RequestsTo("GET", "/api/user").size() > before; }));
    panel->GetObject().SetActive(false);
    // No frame is stepped in between, so hiding itself must end the task.
    EXPECT_EQ(panel->RunningTaskCount(), 0u);
    api.ReleaseHeld();
    // Gives the released answer several frames in which it could still reach the panel.
    StepFrames(5);
    EXPECT_EQ(panel->nameText->text, "Ann Lee");
    // The record in memory must be untouched as well, not just the text on the hidden panel.
    EXPECT_EQ(controller->GetProfileName(), "Ann Lee");
}

TEST_F(UIProfilePanelTest, OpeningChoosesTheProfileOrTheSignInAndSigningOutSwitchesBack) {
    // Nobody is signed in yet, so the same call that later opens the profile shows the sign-in
    // panel instead.
    panel->OpenOrLogin();
    EXPECT_TRUE(loginPanel->ActiveSelf());
    EXPECT_FALSE(panel->GetObject().ActiveSelf());

    SignIn("tok-ann-3", ANN_RECORD);
    panel->OpenOrLogin();
    EXPECT_TRUE(panel->GetObject().ActiveSelf());
    EXPECT_TRUE(loginPanel->ActiveSelf());  // opening hides nothing

    // Hidden by hand, because it is still active from the first step and LogOut could not
    // otherwise be seen to show it.
    loginPanel->SetActive(false);
    panel->LogOut();
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    EXPECT_TRUE(loginPanel->ActiveSelf());
    EXPECT_FALSE(controller->IsLoggedin());
    EXPECT_EQ(controller->GetProfileName(), "Ann Lee");  // the record stays for the next sign-in
}

}  // namespace
}  // namespace accounts
