/*
 * Shows a book at once and fills its suggestions in a task. The task reads currentBook, so SetBook
 * stores the book before starting it.
 */
#include "ui/viewers/UIBookPanel.h"

#include <utility>
#include <vector>

#include "content/DataManager.h"
#include "content/UISpriteDownload.h"
#include "host/platform/Application.h"
#include "ui/viewers/MayLike.h"

void UIBookPanel::SetBook(std::shared_ptr<DBBook> book) {
    if (!book) return;
    currentBook = std::move(book);
    if (bookTitle) bookTitle->text = currentBook->name;
    if (bookDescription) bookDescription->text = currentBook->description;
    if (auto* cover = GetObject().GetComponent<UISpriteDownload>()) cover->LoadSprite(currentBook->spriteUrl);
    // Stops a fill still running for the previous book, which could otherwise go on adding its
    // rows among the new ones.
    StopAllTasks();
    StartTask(FillMayLike());
}

host::Task UIBookPanel::FillMayLike() {
    std::vector<ui::Suggestion> candidates;
    if (DataManager::instance)
        if (auto books = DataManager::instance->GetBooks())
            for (const auto& book : *books)
                if (book) candidates.push_back({book->id, ui::HitCountOf(book->id)});
    // Done before the ids are cut to the limit, so the shown book does not use up a suggestion's
    // place.
    if (currentBook) ui::RemoveFirst(candidates, currentBook->id);
    host::Task rows = ui::FillMayLikeRows(mayLikeRoot, mayLikePrefab, ui::MayLikeIds(std::move(candidates)));
    co_await rows;
}

void UIBookPanel::DownloadBook() {
    // The opener itself refuses anything but http and https.
    if (currentBook) host::Application::OpenURL(currentBook->bookUrl);
}

HOST_COMPONENT(UIBookPanel);
