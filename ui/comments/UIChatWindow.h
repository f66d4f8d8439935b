#pragma once
// The comments window: the visitors' comments on one exhibit (or on the general chat, id -1),
// fetched whenever it is shown or asked to, and the visitor's own comment posted through the
// account. The rows under the container are the list; nothing else is kept between fetches.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "content/Records.h"
#include "content/UISpriteDownload.h"
#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/InputField.h"
#include "host/ui/LayoutFitter.h"
#include "host/ui/TextWidget.h"

class UIChatWindow : public host::Behaviour {
public:
    static constexpr int GENERAL_CHAT_ID = -1;

    // Scene-set fields.
    bool generalChat = false;
    host::Ref<host::Object> chatItemPrefab;
    host::Ref<host::Object> chatRoot;
    host::Ref<host::TextWidget> commentsText;
    host::Ref<host::Object> loadingIndicator;
    host::Ref<host::InputField> inputField;

    int exhibitId = 0;

    // Called by the exhibit panel: the id first, then the fetch.
    void SetExhibitId(int id) { exhibitId = id; }
    void FillChat();
    void PostComment();

    host::Task FillChatCoroutine();
    host::Task PostCommentCoroutine();

    void OnEnabled() override;
    void OnDisabled() override;
    // The title again in the language chosen now; on every "Localize" while shown.
    void Localize() { ShowTitle(); }

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(
            Field("generalChat", &UIChatWindow::generalChat),
            Field("chatItemPrefab", &UIChatWindow::chatItemPrefab),
            Field("chatRoot", &UIChatWindow::chatRoot), Field("commentsText", &UIChatWindow::commentsText),
            Field("loadingIndicator", &UIChatWindow::loadingIndicator),
            Field("inputField", &UIChatWindow::inputField), Field("exhibitId", &UIChatWindow::exhibitId));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("SetExhibitId", &UIChatWindow::SetExhibitId),
                               Operation("FillChat", &UIChatWindow::FillChat),
                               Operation("PostComment", &UIChatWindow::PostComment));
    }

private:
    int CommentId() const { return generalChat ? GENERAL_CHAT_ID : exhibitId; }
    void ShowIndicator(bool on);
    void ShowTitle();

    int shownCount = -1;  // the comments listed under the title, -1 before they came
};

// One comment row.
class UICommentItem : public host::Behaviour {
public:
    host::Ref<host::TextWidget> authorNameText;
    host::Ref<host::TextWidget> commentText;
    host::Ref<host::TextWidget> dateText;
    host::Ref<UISpriteDownload> authorPic;

    void SetCommentItem(const DBComment& comment);

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("authorNameText", &UICommentItem::authorNameText),
                               Field("commentText", &UICommentItem::commentText),
                               Field("dateText", &UICommentItem::dateText),
                               Field("authorPic", &UICommentItem::authorPic));
    }
};
