// The comments window against the content API on loopback: a list that arrives, a failed fetch,
// the offline loader that never answers, and a post that reloads the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/EventManager.h"
#include "content/LocalizationText.h"
#include "content/UISpriteDownload.h"
#include "host/ui/InputField.h"
#include "tests/ui/viewers/ViewerFixture.h"
#include "ui/comments/UIChatWindow.h"

namespace {

using Names = std::vector<std::string>;

// Ann's picture address is empty and Ben's is set, so rows are built for both cases.
const std::string TWO_COMMENTS =
    R"({"messages":[{"authorName":"Ann","commentText":"Lovely skis","commentDate":"2026-12-01","profilePicUrl":""},)"
    R"({"authorName":"Ben","commentText":"Heavy rifle","commentDate":"2026-12-02",)"
    R"("profilePicUrl":"https://pics.example/ben.png"}]})";

// The table holds the bare word; the count in "Comments (2)" is added by the window.
const std::string TABLE = R"(<?xml version="1.0" encoding="utf-8"?>
<LocalizationText><TextKeys>
  <TextKey name="@Comments"><en>Comments</en><de>Kommentare</de></TextKey>
</TextKeys></LocalizationText>
)";

// Assembles a hidden comments window with its row template. Tests register the answers, load a web
// or offline store, call Build, and then show the window, which starts the fetch.
class ChatWindowTest : public viewers::ViewerTest {
protected:
    ChatWindowTest() {
        LocalizationText::ResetClassState();
        WritePackageFile("LocalizationText.xml", TABLE);
    }
    ~ChatWindowTest() override { LocalizationText::ResetClassState(); }

    // Call it after the store is loaded. The window is left hidden so that a test can set the
    // exhibit or the general chat before the first fetch.
    void Build() {
        host->CreateObject("Hub")->AddComponent<EventManager>();
        windowObject = host->CreateObject("Comments", nullptr, false);
        window = windowObject->AddComponent<UIChatWindow>();
        window->commentsText = host->CreateObject("Title", windowObject)->AddComponent<host::TextWidget>();
        window->loadingIndicator = host->CreateObject("Loading", windowObject, false);
        window->chatRoot = host->CreateObject("Rows", windowObject);
        window->chatRoot->AddComponent<host::LayoutFitter>();
        auto* field = host->CreateObject("Input", windowObject);
        window->inputField = field->AddComponent<host::InputField>();
        // The template is hidden and sits outside chatRoot, so Rows never sees it.
        auto* row = host->CreateObject("Comment", nullptr, false);
        row->AddComponent<host::LayoutFitter>();
        auto* item = row->AddComponent<UICommentItem>();
        item->authorNameText = host->CreateObject("Author", row)->AddComponent<host::TextWidget>();
        item->commentText = host->CreateObject("Text", row)->AddComponent<host::TextWidget>();
        item->dateText = host->CreateObject("Date", row)->AddComponent<host::TextWidget>();
        auto* pic = host->CreateObject("Pic", row);
        item->authorPic = pic->AddComponent<UISpriteDownload>();
        item->authorPic->image = pic->AddComponent<host::Picture>();
        window->chatItemPrefab = row;
    }

    Names Rows() const {
        Names rows;
        for (host::Object* row : window->chatRoot->Children())
            if (row->ActiveSelf()) {
                auto* item = row->GetComponent<UICommentItem>();
                rows.push_back(item->authorNameText->text + ": " + item->commentText->text);
            }
        return rows;
    }
    bool Loading() const { return window->loadingIndicator->ActiveSelf(); }
    // Zero running tasks means the work has ended, not that it succeeded; the failed and offline
    // cases wait on it as well.
    bool FetchDone() {
        return StepUntil([&] { return window->RunningTaskCount() == 0; });
    }

    host::Object* windowObject = nullptr;
    UIChatWindow* window = nullptr;
};

TEST_F(ChatWindowTest, AFetchShowsTheTitleWithTheCountAndOneRowAFrameInTheServersOrder) {
    api.Answer("GET", "/api/chat/12", {.body = TWO_COMMENTS});
    api.Answer("GET", "/api/chat/13", {.body = R"({"messages":[]})"});
    LoadWeb("[]");
    Build();
    // The id set while hidden is kept and used by the fetch that the showing starts.
    window->SetExhibitId(12);
    window->FillChat();
    EXPECT_EQ(api.RequestCount(), 14u) << "hidden: nothing is fetched yet";
    windowObject->SetActive(true);
    // Checked before any frame is stepped: showing the window switches the indicator on at once,
    // and the title has no count until a list arrives.
    EXPECT_TRUE(Loading());
    EXPECT_EQ(window->commentsText->text, "Comments");
    ASSERT_TRUE(FetchDone());
    EXPECT_EQ(window->commentsText->text, "Comments (2)");
    EXPECT_EQ(Rows(), (Names{"Ann: Lovely skis", "Ben: Heavy rifle"}));
    EXPECT_FALSE(Loading());

    window->SetExhibitId(13);
    window->FillChat();
    ASSERT_TRUE(FetchDone());
    // An empty list is still an answer, so the title reads "(0)"; the plain title is kept for a
    // fetch that brought no list.
    EXPECT_EQ(window->commentsText->text, "Comments (0)");
    EXPECT_TRUE(Rows().empty());
}

// A language switch while the list is shown retitles it with the count it has.
TEST_F(ChatWindowTest, TheTitleFollowsALanguageSwitch) {
    api.Answer("GET", "/api/chat/12", {.body = TWO_COMMENTS});
    LoadWeb("[]");
    Build();
    window->SetExhibitId(12);
    windowObject->SetActive(true);
    ASSERT_TRUE(FetchDone());
    // No frame follows the switch, so the title must change during the call, with the count
    // remembered from the last fetch.
    LocalizationText::SetLanguage("de");
    EXPECT_EQ(window->commentsText->text, "Kommentare (2)");
    LocalizationText::SetLanguage("en");
    EXPECT_EQ(window->commentsText->text, "Comments (2)");
}

TEST_F(ChatWindowTest, AFailedFetchWarnsOnceAndLeavesNoRowsOfTheExhibitBefore) {
    api.Answer("GET", "/api/chat/12", {.body = TWO_COMMENTS});
    api.Answer("GET", "/api/chat/14", {.status = 404, .body = R"({"message":"No such exhibit"})"});
    LoadWeb("[]");
    Build();
    window->SetExhibitId(12);
    windowObject->SetActive(true);
    ASSERT_TRUE(FetchDone());
    // Exhibit 12 has left two rows and a "(2)" in the title; the failed fetch for 14 must clear
    // both.
    window->SetExhibitId(14);
    window->FillChat();
    ASSERT_TRUE(FetchDone());
    EXPECT_EQ(window->commentsText->text, "Comments");
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(Loading());
    // The warning joins the status with the message from the answer's body.
    EXPECT_EQ(log->Count("warning: 404 No such exhibit"), 1u);
}

TEST_F(ChatWindowTest, TheOfflineLoaderNeverAnswersAndTheWindowEndsEmpty) {
    LoadOffline(R"({"elements":[]})");
    Build();
    window->generalChat = true;
    windowObject->SetActive(true);
    // The task has to end by itself although no answer comes, or this wait would fail and the
    // indicator would stay on.
    ASSERT_TRUE(FetchDone());
    EXPECT_EQ(window->commentsText->text, "Comments");
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(Loading());
}

TEST_F(ChatWindowTest, APostGoesOutWithTheVisitorsTokenClearsTheInputAndReloadsTheList) {
    api.Answer("GET", "/api/chat/-1", {.body = R"({"messages":[]})"});
    api.Answer("POST", "/api/chat", {.status = 200, .body = "{}"});
    LoadWeb("[]");
    Build();
    // The general chat takes precedence over the exhibit id set next: both the list request and
    // the posted body use -1, not 12.
    window->generalChat = true;
    window->SetExhibitId(12);
    windowObject->SetActive(true);
    ASSERT_TRUE(FetchDone());

    window->inputField->SetText("");
    window->PostComment();
    EXPECT_EQ(window->RunningTaskCount(), 0u) << "an empty comment is not sent";

    // Signed out: nothing is sent, the input is cleared all the same and the list reloads.
    window->inputField->SetText("first");
    window->PostComment();
    ASSERT_TRUE(FetchDone());
    EXPECT_EQ(window->inputField->Text(), "");
    EXPECT_TRUE(RequestsTo("POST", "/api/chat").empty());
    // One request came from the showing and one from the signed-out post; the empty comment caused
    // none.
    EXPECT_EQ(RequestsTo("GET", "/api/chat/-1").size(), 2u);

    SignIn("tok-ann", accounts::ANN_RECORD);
    // The new answer differs from the empty list before, so the row below can only come from the
    // reload after the post.
    api.Answer("GET", "/api/chat/-1",
               {.body = R"({"messages":[{"authorName":"Ann Lee","commentText":"  "}]})"});
    // Only a truly empty input is refused. Two spaces count as a comment and are sent untrimmed.
    window->inputField->SetText("  ");
    window->PostComment();
    ASSERT_TRUE(FetchDone());
    auto posts = RequestsTo("POST", "/api/chat");
    // The total covers the whole test, so it also confirms that the two earlier attempts sent
    // nothing.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, R"({"exhibitId":-1,"message":"  "})");
    EXPECT_EQ(posts[0].Header("Authorization"), "Bearer tok-ann");
    // Three spaces follow the colon: one from the separator in Rows and two from the comment. The
    // answer has no date or picture address, and the row is built all the same.
    EXPECT_EQ(Rows(), (Names{"Ann Lee:   "}));
    EXPECT_EQ(window->inputField->Text(), "");
}

}  // namespace
