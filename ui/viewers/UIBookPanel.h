#pragma once
// The book viewer: title, description and cover, the download control that opens the book in the
// system browser, and up to six other books the visitor may like.
#include <memory>
#include <tuple>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"

class UIBookPanel : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::TextWidget> bookTitle;
    host::Ref<host::TextWidget> bookDescription;
    host::Ref<host::Object> mayLikePrefab;
    host::Ref<host::Object> mayLikeRoot;

    // Run-time field.
    std::shared_ptr<DBBook> currentBook;

    void SetBook(std::shared_ptr<DBBook> book);
    host::Task FillMayLike();
    void DownloadBook();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("bookTitle", &UIBookPanel::bookTitle),
                               Field("bookDescription", &UIBookPanel::bookDescription),
                               Field("mayLikePrefab", &UIBookPanel::mayLikePrefab),
                               Field("mayLikeRoot", &UIBookPanel::mayLikeRoot));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("DownloadBook", &UIBookPanel::DownloadBook));
    }
};
