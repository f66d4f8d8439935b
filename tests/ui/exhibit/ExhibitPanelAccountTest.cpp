// The exhibit panel against the content API on loopback: the comments window fetches the comments
// of the exhibit just opened, a signed-in visitor's save reaches the API, and the share link
// names the exhibit's catalogue entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/platform/ShareSheet.h"
#include "host/ui/InputField.h"
#include "tests/ui/viewers/ViewerFixture.h"
#include "ui/comments/UIChatWindow.h"
#include "ui/exhibit/UIExhibitPanel.h"

namespace {

// Exhibits 21 and 22, each with a catalogue entry of its id (4 is the API's number for exhibits).
const std::string ELEMENTS =
    R"([{"id":21,"name":"Cup","itemTypeId":4},{"id":22,"name":"Medal","itemTypeId":4}])";
// The ids match those of the elements above, so opening exhibit 21 or 22 finds an entry on both
// sides.
const std::string ARTIFACTS = R"({"artifacts":[{"id":21,"name":"Cup","sceneId":2,"assetName":"cup"},)"
                              R"({"id":22,"name":"Medal","sceneId":2,"assetName":"medal"}]})";

// Puts a panel with a comments window under it on top of the catalogue loaded from the API's
// canned answers. Tests open an exhibit, wait until the tasks have settled and then look at the
// requests that arrived.
class ExhibitPanelAccountTest : public viewers::ViewerTest {
protected:
    ExhibitPanelAccountTest() {
        host::ShareSheet::Reset();
        // The answers are registered before the catalogue is loaded and before anything opens,
        // because the requests follow from those steps.
        api.Answer("GET", "/api/artifacts", {.body = ARTIFACTS});
        api.Answer("GET", "/api/chat/21", {.body = R"({"messages":[]})"});
        api.Answer("GET", "/api/chat/22", {.body = R"({"messages":[]})"});
        api.Answer("POST", "/api/save/artifacts", {.status = 200, .body = "{}"});
        store = LoadWeb(ELEMENTS);

        host::Object* object = host->CreateObject("ExhibitPanel", nullptr, false);
        panel = object->AddComponent<UIExhibitPanel>();
        // The comments window is a child of the panel, so it becomes active in the scene together
        // with it. The panel starts hidden and is shown by its own opened event, as wired below.
        panel->chatWindow = host->CreateObject("Comments", object);
        chat = panel->chatWindow->AddComponent<UIChatWindow>();
        panel->exhibitSavedNotification = host->CreateObject("Saved", object, false);
        saved = host->CreateObject("Text", panel->exhibitSavedNotification.Get())
                    ->AddComponent<host::TextWidget>();
        panel->onExhibitOpenedEvent.AddListener([object] { object->SetActive(true); });
    }
    ~ExhibitPanelAccountTest() override { host::ShareSheet::Reset(); }

    void Open(int id) { panel->OpenExhibit(DataManager::instance->GetExhibitById(id), false); }
    // Requests run as tasks on two objects, the comments window and the data store; both must be
    // idle before requests are counted.
    bool Settled() {
        return StepUntil([&] { return chat->RunningTaskCount() == 0 && store->RunningTaskCount() == 0; });
    }

    DataManager* store = nullptr;
    UIExhibitPanel* panel = nullptr;
    UIChatWindow* chat = nullptr;
    host::TextWidget* saved = nullptr;
};

TEST_F(ExhibitPanelAccountTest, EachOpeningFetchesTheCommentsOfItsOwnExhibit) {
    // Without this, a catalogue that failed to load would pass a null exhibit to the opening.
    ASSERT_NE(DataManager::instance->GetExhibitById(22), nullptr);
    Open(22);
    ASSERT_TRUE(Settled());
    // The panel is not hidden in between, so the second fetch has to come from the opening itself
    // and not from the window being shown. One request each also rules out a double fetch.
    Open(21);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(RequestsTo("GET", "/api/chat/22").size(), 1u);
    EXPECT_EQ(RequestsTo("GET", "/api/chat/21").size(), 1u);
    EXPECT_EQ(chat->exhibitId, 21);

    // A comment written now is about the exhibit shown.
    SignIn("tok-ann", accounts::ANN_RECORD);
    api.Answer("POST", "/api/chat", {.status = 200, .body = "{}"});
    // The input field is attached only here, as the openings above work without one.
    chat->inputField = host->CreateObject("Input", &chat->GetObject())->AddComponent<host::InputField>();
    chat->inputField->SetText("Shiny");
    chat->PostComment();
    ASSERT_TRUE(Settled());
    auto posts = RequestsTo("POST", "/api/chat");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, R"({"exhibitId":21,"message":"Shiny"})");
}

TEST_F(ExhibitPanelAccountTest, ASignedInSaveReachesTheApiAndSaysSo) {
    SignIn("tok-ann", accounts::ANN_RECORD);
    Open(22);
    ASSERT_TRUE(Settled());
    panel->SaveExhibit();
    // The message shows right after the call, before the request has been waited for; the request
    // is checked once the tasks have ended.
    EXPECT_TRUE(panel->exhibitSavedNotification->ActiveSelf());
    EXPECT_EQ(saved->text, "artifact successfully saved");
    ASSERT_TRUE(Settled());
    auto saves = RequestsTo("POST", "/api/save/artifacts");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].body, R"({"artifacts":[22]})");
    EXPECT_EQ(saves[0].Header("Authorization"), "Bearer tok-ann");
}

TEST_F(ExhibitPanelAccountTest, ShareHandsOnTheLinkOfTheExhibitsCatalogueEntry) {
    Open(22);
    panel->ShareExhibit();
    const auto& shared = host::ShareSheet::Requests();
    ASSERT_EQ(shared.size(), 1u);
    // The path is appended directly, so the base address already ends in a slash. The last part is
    // the id of the entry that is open.
    EXPECT_EQ(shared[0].text, api.BaseUrl() + "en/library-catalog/artifacts/22");
}

}  // namespace
