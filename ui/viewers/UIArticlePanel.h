#pragma once
// The article viewer: the catalogue entry's title and date at once, the body downloaded from the
// web API and shown in the HTML panel, and up to six other articles the visitor may like.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/HtmlPanel.h"
#include "host/ui/TextWidget.h"

class UIArticlePanel : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::TextWidget> articleTitle;
    host::Ref<host::TextWidget> articleDate;
    host::Ref<host::HtmlPanel> htmlContent;
    bool addDomainToImages = true;
    std::string preContent;
    std::string postContent;
    host::Ref<host::Object> mayLikePrefab;
    host::Ref<host::Object> mayLikeRoot;
    host::Ref<host::Object> loadingPanel;

    // Run-time field.
    int currentArticleId = 0;

    void SetArticle(std::shared_ptr<DBBaseItem> article);
    host::Task LoadArticle();
    void SucessfulDownload(const DBArticle& article);

    // The body as the panel shows it: the scene's parts around it and, when asked, every relative
    // picture address resolved against the server base URL (without its user information).
    std::string ComposeBody(const std::string& articleContent) const;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("articleTitle", &UIArticlePanel::articleTitle),
                               Field("articleDate", &UIArticlePanel::articleDate),
                               Field("htmlContent", &UIArticlePanel::htmlContent),
                               Field("addDomainToImages", &UIArticlePanel::addDomainToImages),
                               Field("preContent", &UIArticlePanel::preContent),
                               Field("postContent", &UIArticlePanel::postContent),
                               Field("mayLikePrefab", &UIArticlePanel::mayLikePrefab),
                               Field("mayLikeRoot", &UIArticlePanel::mayLikeRoot),
                               Field("loadingPanel", &UIArticlePanel::loadingPanel));
    }

private:
    void ShowBody(std::string html);
};
