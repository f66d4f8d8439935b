/*
 * Fetches the comments of one exhibit or of the general chat, lists them one row a frame and posts
 * the visitor's own comment. FillChat stops the window's running tasks and starts
 * FillChatCoroutine; posting ends by running that same coroutine, so a new comment appears through
 * a fresh fetch. The title is drawn from shownCount, which the coroutine resets before the
 * download and sets after it. The exhibit id has to be set before FillChat, because the coroutine
 * reads it at its start.
 */
#include "ui/comments/UIChatWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/DataManager.h"
#include "content/FollowLanguage.h"
#include "content/ProfileController.h"
#include "host/core/Log.h"
#include "ui/common/ListBuilder.h"
#include "ui/exhibit/ExhibitPanelSeams.h"

void UIChatWindow::ShowIndicator(bool on) {
    if (loadingIndicator) loadingIndicator->SetActive(on);
}

void UIChatWindow::OnEnabled() {
    FollowLanguage(*this, &UIChatWindow::Localize, true);
    FillChat();
}

void UIChatWindow::OnDisabled() {
    FollowLanguage(*this, &UIChatWindow::Localize, false);
}

// A negative shownCount leaves the number out, so a title still waiting for its comments differs
// from one with none: -1 gives the bare word, 0 adds " (0)" and 3 adds " (3)".
void UIChatWindow::ShowTitle() {
    if (!commentsText) return;
    std::string title = LocalizationText::GetText("@Comments");
    if (shownCount >= 0) title += " (" + std::to_string(shownCount) + ")";
    commentsText->text = std::move(title);
}

void UIChatWindow::FillChat() {
    if (!GetObject().ActiveInHierarchy()) return;
    // A fill still under way is dropped first; otherwise two fills would hide and add rows in the
    // same container.
    StopAllTasks();
    StartTask(FillChatCoroutine());
}

host::Task UIChatWindow::FillChatCoroutine() {
    ShowIndicator(true);
    shownCount = -1;
    ShowTitle();
    if (chatRoot) ui::HideRows(*chatRoot, 0);

    // Read once before the wait, so a later SetExhibitId does not change which comments this fetch
    // asks for.
    const int commentId = CommentId();
    // Shared with the callbacks, which run inside the awaited download.
    auto received = std::make_shared<std::vector<DBComment>>();
    // An empty list alone cannot tell a failed download from an exhibit without comments; with
    // this flag the first leaves the title unnumbered and the second gets a zero.
    auto succeeded = std::make_shared<bool>(false);
    if (DataManager::instance) {
        host::Task download = DataManager::instance->DownloadComments(
            commentId,
            [received, succeeded](const std::vector<DBComment>& comments) {
                *received = comments;
                *succeeded = true;
            },
            [](int64_t code, const std::string& message) {
                host::log::Warning(std::to_string(code) + " " + message);
            });
        co_await download;
    }
    if (!*succeeded) {
        ShowIndicator(false);
        co_return;
    }
    shownCount = static_cast<int>(received->size());
    ShowTitle();

    host::Task rows = ui::BuildRowsPerFrame<DBComment>(ui::ListSpec{chatRoot, chatItemPrefab}, *received,
                                                       [](host::Object& row, const DBComment& comment) {
                                                           if (auto* item = row.GetComponent<UICommentItem>())
                                                               item->SetCommentItem(comment);
                                                       });
    co_await rows;

    host::Ref<host::LayoutFitter> fitter = chatRoot ? chatRoot->GetComponent<host::LayoutFitter>() : nullptr;
    // The row builder refreshes the layout row by row; this does the same for the container's own
    // fitter once the last row is in.
    if (fitter) fitter->SetEnabled(false);
    co_await host::EndOfFrame();
    if (fitter) fitter->SetEnabled(true);
    ShowIndicator(false);
}

void UIChatWindow::PostComment() {
    if (!inputField || inputField->Text().empty()) return;
    StartTask(PostCommentCoroutine());
}

host::Task UIChatWindow::PostCommentCoroutine() {
    ShowIndicator(true);
    const int commentId = CommentId();
    if (ProfileController::instance && inputField) {
        host::Task post = ProfileController::instance->AddComment(inputField->Text(), commentId);
        co_await post;
    }
    if (inputField) inputField->SetText(std::string());
    // Awaited directly rather than through FillChat, whose StopAllTasks would end this task too.
    host::Task fetch = FillChatCoroutine();
    co_await fetch;
}

// Rows come from a pool and may still hold an earlier comment, so each text that is wired up is
// overwritten.
void UICommentItem::SetCommentItem(const DBComment& comment) {
    if (authorNameText) authorNameText->text = comment.authorName;
    if (commentText) commentText->text = comment.commentText;
    if (dateText) dateText->text = comment.commentDate;
    if (authorPic) authorPic->LoadSprite(comment.profilePicUrl);
}

namespace {

// The exhibit panel hands its chat window object the exhibit and asks it to fill.
[[maybe_unused]] const bool wired = [] {
    ExhibitPanelSeams::setExhibitId = [](host::Object& chatWindow, int exhibitId) {
        if (auto* window = chatWindow.GetComponent<UIChatWindow>())
            window->SetExhibitId(exhibitId);
        else
            host::log::Warning(chatWindow.name + " has no UIChatWindow to take exhibit " +
                               std::to_string(exhibitId));
    };
    ExhibitPanelSeams::fillChat = [](host::Object& chatWindow) {
        if (auto* window = chatWindow.GetComponent<UIChatWindow>()) window->FillChat();
    };
    return true;
}();

}  // namespace

HOST_COMPONENT(UIChatWindow);
HOST_COMPONENT(UICommentItem);
