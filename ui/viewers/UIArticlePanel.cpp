#include "ui/viewers/UIArticlePanel.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "content/Constants.h"
#include "content/DataManager.h"
#include "host/core/Log.h"
#include "host/net/Address.h"
#include "ui/viewers/MayLike.h"

namespace {

// Whether a picture address is relative, so the server base URL belongs before it. Addresses
// with a scheme ("https:", "data:") and scheme-relative ones ("//host/...") are left alone.
bool IsRelative(std::string_view address) {
    if (address.starts_with("//")) return false;
    for (char c : address) {
        if (c == ':') return false;
        if (c == '/' || c == '?' || c == '#') break;
    }
    return true;
}

// Whether the `src="` at `at` opens an attribute: inside a tag, outside the quoted values before
// it, after a blank. A longer name ("data-src"), a quoted value or text outside tags holding the
// same letters, and broken markup are left as they came.
bool IsAttributeStart(std::string_view html, size_t at) {
    if (at == 0 || std::string_view(" \t\r\n\f").find(html[at - 1]) == std::string_view::npos) return false;
    size_t tagStart = html.rfind('<', at);
    if (tagStart == std::string_view::npos) return false;
    char quote = 0;
    for (size_t i = tagStart + 1; i < at; ++i) {
        char c = html[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return false;
        }
    }
    return quote == 0;
}

}  // namespace

void UIArticlePanel::SetArticle(std::shared_ptr<DBBaseItem> article) {
    if (!article) return;
    currentArticleId = article->id;
    if (articleTitle) articleTitle->text = article->name;
    if (articleDate) articleDate->text = article->addDate;
    ShowBody(std::string());
    StopAllTasks();
    StartTask(LoadArticle());
}

host::Task UIArticlePanel::LoadArticle() {
    if (loadingPanel) loadingPanel->SetActive(true);
    if (DataManager::instance) {
        host::Task download = DataManager::instance->DownloadArticle(
            currentArticleId, [this](const DBArticle& article) { SucessfulDownload(article); },
            [](int64_t, const std::string&) {});
        co_await download;
    }
    if (loadingPanel) loadingPanel->SetActive(false);

    std::vector<ui::Suggestion> candidates;
    if (DataManager::instance)
        if (auto items = DataManager::instance->GetBaseItems())
            for (const auto& item : *items)
                if (item && item->itemTypeId == ItemType::Article && item->id != currentArticleId)
                    candidates.push_back({item->id, item->hitCounter});
    host::Task rows = ui::FillMayLikeRows(mayLikeRoot, mayLikePrefab, ui::MayLikeIds(std::move(candidates)));
    co_await rows;
}

std::string UIArticlePanel::ComposeBody(const std::string& articleContent) const {
    std::string html = preContent + articleContent + postContent;
    if (!addDomainToImages) return html;
    static constexpr std::string_view opening = "src=\"";
    // The body is shown text: the visitor's own server password stays out of it.
    const std::string base = host::WithoutUserInfo(Constants::APP_URL());
    std::string out;
    out.reserve(html.size());
    size_t copied = 0;
    for (size_t at = html.find(opening); at != std::string::npos; at = html.find(opening, at + 1)) {
        size_t valueStart = at + opening.size();
        size_t valueEnd = html.find('"', valueStart);
        if (!IsAttributeStart(html, at) || valueEnd == std::string::npos) continue;
        std::string_view address = std::string_view(html).substr(valueStart, valueEnd - valueStart);
        // An empty source names no picture, so it gets no address either.
        if (address.empty() || !IsRelative(address) || address.find_first_of("<>") != std::string_view::npos)
            continue;
        auto resolved = host::ResolveAddress(base, address);
        if (!resolved) continue;
        out.append(html, copied, valueStart - copied);
        out += *resolved;
        copied = valueEnd;
    }
    out.append(html, copied);
    return out;
}

void UIArticlePanel::SucessfulDownload(const DBArticle& article) {
    std::string html = ComposeBody(article.articleContent);
    host::log::Info("src=" + host::WithoutUserInfo(Constants::APP_URL()));
    ShowBody(std::move(html));
}

void UIArticlePanel::ShowBody(std::string html) {
    if (!htmlContent) return;
    htmlContent->html = std::move(html);
    htmlContent->GetObject().SetActive(false);
    htmlContent->GetObject().SetActive(true);
}

HOST_COMPONENT(UIArticlePanel);
