// The article viewer's download, body and suggestions, and the book viewer's suggestions and
// download, against the content API on loopback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Constants.h"
#include "content/UISpriteDownload.h"
#include "host/platform/Application.h"
#include "host/ui/HtmlPanel.h"
#include "tests/ui/viewers/ViewerFixture.h"
#include "ui/viewers/UIArticlePanel.h"
#include "ui/viewers/UIBookPanel.h"

namespace {

using Names = std::vector<std::string>;

// Articles (API kind 1) with view counts; 908 is viewed as often as 902 and 903 but comes later.
const std::string ELEMENTS =
    R"([{"id":901,"name":"A901","itemTypeId":1,"hitCounter":5,"addDate":"20180301"},)"
    R"({"id":902,"name":"A902","itemTypeId":1,"hitCounter":9},{"id":903,"name":"A903","itemTypeId":1,"hitCounter":9},)"
    R"({"id":904,"name":"A904","itemTypeId":1,"hitCounter":1},{"id":905,"name":"A905","itemTypeId":1,"hitCounter":7},)"
    R"({"id":906,"name":"A906","itemTypeId":1,"hitCounter":3},{"id":907,"name":"A907","itemTypeId":1,"hitCounter":2},)"
    R"({"id":908,"name":"A908","itemTypeId":1,"hitCounter":8},{"id":601,"name":"B601","itemTypeId":2,"hitCounter":1},)"
    R"({"id":602,"name":"B602","itemTypeId":2,"hitCounter":4},{"id":603,"name":"B603","itemTypeId":2,"hitCounter":4}])";

// Runs the article panel against canned API answers and the catalogue above. The panel is active
// from the start, so a test begins simply by calling SetArticle.
class ArticleBookTest : public viewers::ViewerTest {
protected:
    ArticleBookTest() {
        // The body holds one relative and one absolute picture, so a single download shows both
        // the rewritten and the untouched case.
        api.Answer(
            "GET", "/api/articles/901",
            {.body = R"({"id":901,"name":"A901","articleContent":"<p>Rifles</p><img src=\"media/a.jpg\">)"
                     R"(<img src=\"https://pics.example/b.png\">"})"});
        // Only 601 has an address here, and the catalogue entries have none. The book test uses
        // 601 for a successful opening and 602 for a refused one.
        api.Answer("GET", "/api/books",
                   {.body = R"({"books":[{"id":601,"name":"B601","bookUrl":"https://books.example/601.pdf"},)"
                            R"({"id":602,"name":"B602"},{"id":603,"name":"B603"}]})"});
        api.Answer("GET", "/api/articles/902", {.status = 404, .body = R"({"message":"No such article"})"});
        // Loaded after the answers are registered, so that a request made while loading finds
        // them.
        LoadWeb(ELEMENTS);

        panel = host->CreateObject("ArticlePanel");
        article = panel->AddComponent<UIArticlePanel>();
        article->articleTitle = host->CreateObject("Title", panel)->AddComponent<host::TextWidget>();
        article->articleDate = host->CreateObject("Date", panel)->AddComponent<host::TextWidget>();
        article->htmlContent = host->CreateObject("Body", panel)->AddComponent<host::HtmlPanel>();
        // Starts hidden, so that its appearance proves a download has begun.
        article->loadingPanel = host->CreateObject("Loading", panel, false);
        article->mayLikeRoot = host->CreateObject("MayLike", panel);
        article->mayLikePrefab = RowTemplate();
        // A non-empty wrapper makes it visible whether the body was composed: a finished article
        // starts with this tag, while a failed one stays an empty string.
        article->preContent = "<div>";
        article->postContent = "</div>";
    }

    std::shared_ptr<DBBaseItem> Entry(int id) { return DataManager::instance->GetBaseItemById(id); }

    host::Object* panel;
    UIArticlePanel* article;
};

TEST_F(ArticleBookTest, TheBodyArrivesWithTheBaseUrlBeforeRelativePicturesAndSixSuggestionsFollowOneAFrame) {
    // Title and date come from the catalogue entry and are set during the call; the body has to
    // wait for the download, which the loading panel marks.
    article->SetArticle(Entry(901));
    EXPECT_EQ(article->articleTitle->text, "A901");
    EXPECT_EQ(article->articleDate->text, "20180301") << "the raw date";
    EXPECT_TRUE(article->loadingPanel->ActiveSelf());

    // The tests take the loading panel's disappearance as the end of the download, whether it
    // succeeded or failed.
    ASSERT_TRUE(StepUntil([&] { return !article->loadingPanel->ActiveSelf(); }));
    const std::string base = Constants::APP_URL();
    // "media/a.jpg" gains the base address, the absolute source passes unchanged, and the result
    // stands between preContent and postContent.
    EXPECT_EQ(article->htmlContent->html, "<div><p>Rifles</p><img src=\"" + base +
                                              "media/a.jpg\"><img src=\"https://pics.example/b.png\"></div>");
    EXPECT_EQ(article->htmlContent->rendered,
              "Rifles\n[image: " + base + "media/a.jpg][image: https://pics.example/b.png]");
    // The line is logged once for a body, not once for each picture: the test with two resolved
    // pictures also expects a count of one.
    EXPECT_EQ(log->Count("info: src=" + base), 1u);
    EXPECT_EQ(api.Requests().back().query, "lang=en");

    // One row a frame (the second at the end of the first frame), most viewed first, the first of
    // equal counts ahead, never the article shown.
    std::vector<size_t> counts;
    // The count is taken before each step, so the first value, 2, belongs to the frame in which
    // the loading panel vanished. The rows then grow by one until six, and further frames add
    // nothing.
    for (int frame = 0; frame < 8; ++frame) {
        counts.push_back(ShownRows(*article->mayLikeRoot).size());
        StepFrames(1);
    }
    EXPECT_EQ(counts, (std::vector<size_t>{2, 3, 4, 5, 6, 6, 6, 6}));
    // Views run 9, 9, 8, 7, 3, 2. A902 and A903 tie and keep their catalogue order, A908 follows
    // with 8, A901 is left out as the article shown, and A904 with 1 view falls beyond the sixth
    // row.
    EXPECT_EQ(ShownRows(*article->mayLikeRoot), (Names{"A902", "A903", "A908", "A905", "A906", "A907"}));
}

TEST_F(ArticleBookTest, PicturesResolveAgainstTheServerAndItsPasswordIsNeitherShownNorLogged) {
    api.Answer("GET", "/api/articles/909",
               {.body = R"({"id":909,"articleContent":"<img src=\"/media/x.jpg\"><img src=\"\">)"
                        R"(<img src=\"media/a b.jpg\"><img src=\"//pics.example/c.png\">"})"});
    const std::string base = api.BaseUrl();  // http://127.0.0.1:PORT/
    // Puts a user name and password in front of the host by cutting the scheme off the loopback
    // address and rebuilding it. The server is the same, so the download still works.
    ASSERT_TRUE(
        Constants::ConfigureAppUrl("http://ann:secret@" + base.substr(std::string("http://").size())));
    // Article 909 is not in the catalogue, so the entry is made by hand; its id is enough to
    // request the body.
    auto entry = std::make_shared<DBBaseItem>();
    entry->id = 909;
    article->SetArticle(entry);
    ASSERT_TRUE(StepUntil([&] { return !article->loadingPanel->ActiveSelf(); }));

    // Expected addresses use the base without the credentials. A leading slash resolves against
    // the server's root, a space becomes %20, and both the empty source and the one starting with
    // two slashes stay as they came.
    EXPECT_EQ(article->htmlContent->html, "<div><img src=\"" + base +
                                              "media/x.jpg\"><img src=\"\"><img src=\"" + base +
                                              "media/a%20b.jpg\"><img src=\"//pics.example/c.png\"></div>");
    EXPECT_EQ(article->htmlContent->imageSources,
              (Names{base + "media/x.jpg", base + "media/a%20b.jpg", "//pics.example/c.png"}))
        << "an empty source names no picture";
    EXPECT_EQ(log->Count("info: src=" + base), 1u);
    // Searches the whole log, not just the source line, since any message could carry the
    // configured address.
    for (const auto& line : log->Lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST(ArticleBodyTest, OnlyPictureSourcesAreResolvedSoTheBodyKeepsItsPictures) {
    // The base has a path, which separates the two kinds of relative source: "a.jpg" lands under
    // /museum/, while "/b.jpg" lands at the server's root.
    ASSERT_TRUE(Constants::ConfigureAppUrl("https://morvane.example/museum/"));
    // A bare panel without a host object is enough here, and its wrapper texts are not set, so the
    // output is the body alone.
    UIArticlePanel panel;
    struct Case {
        std::string body, composed;
    };
    // Each pair is a body and its expected result. Most are traps for a plain text search: a src
    // inside another attribute's value, in running text, in a tag other than img, or in a quote
    // that never closes. In the alt case the quoted " src=" is skipped and the real source after
    // it is resolved.
    const std::vector<Case> cases = {
        {R"(<img src="a.jpg"><img alt="x" src="/b.jpg">)",
         R"(<img src="https://morvane.example/museum/a.jpg"><img alt="x" src="https://morvane.example/b.jpg">)"},
        // Not a source of its own, or no address at all: left as it came.
        {R"(<img data-src="a.jpg" src="data:image/png;base64,AA==">)",
         R"(<img data-src="a.jpg" src="data:image/png;base64,AA==">)"},
        {R"(<p>write src="a.jpg" here</p><a title=' src="b.jpg"'>)",
         R"(<p>write src="a.jpg" here</p><a title=' src="b.jpg"'>)"},
        {R"(<img alt=" src=" src="a.jpg">)",
         R"(<img alt=" src=" src="https://morvane.example/museum/a.jpg">)"},
        {R"(<src="><head><o><img src)", R"(<src="><head><o><img src)"},
        {R"(<img src="a.jpg)", R"(<img src="a.jpg)"},
        {R"(<img src="<b>"><i>"</i>)", R"(<img src="<b>"><i>"</i>)"},
    };
    for (const auto& [body, composed] : cases) {
        EXPECT_EQ(panel.ComposeBody(body), composed) << body;
        // Rendering both versions guards against a rewrite that breaks the markup: composing must
        // neither lose a picture nor create one.
        EXPECT_EQ(host::HtmlPanel::RenderHtml(panel.ComposeBody(body)).imageSources.size(),
                  host::HtmlPanel::RenderHtml(body).imageSources.size())
            << body;
    }
}

TEST_F(ArticleBookTest, AFailedDownloadLeavesTheBodyEmptyAndStillSuggests) {
    // Stands in for an earlier article, so that the clearing can be seen.
    article->htmlContent->html = "<p>the article before</p>";
    article->SetArticle(Entry(902));  // the API answers 404
    EXPECT_EQ(article->htmlContent->rendered, "") << "the previous body goes at once";
    ASSERT_TRUE(StepUntil([&] { return !article->loadingPanel->ActiveSelf(); }));
    // Suggestions do not depend on the body. Eight frames are more than six rows need at one a
    // frame.
    StepFrames(8);
    // Not even the wrapper is written after a failure.
    EXPECT_EQ(article->htmlContent->html, "");
    // Now A902 is the article shown and drops out, so A901 with 5 views takes its place between
    // A905 with 7 and A906 with 3.
    EXPECT_EQ(ShownRows(*article->mayLikeRoot), (Names{"A903", "A908", "A905", "A901", "A906", "A907"}));
    EXPECT_EQ(log->Count("info: src=" + Constants::APP_URL()), 0u);
}

TEST_F(ArticleBookTest, HidingThePanelEndsTheDownloadAndTheNextArticleStartsOver) {
    article->SetArticle(Entry(901));
    // Hidden before a frame has run, so the answer cannot have been shown yet; the 30 frames give
    // a download that was still alive time to arrive.
    panel->SetActive(false);
    StepFrames(30);
    EXPECT_TRUE(article->loadingPanel->ActiveSelf()) << "left as it was";
    EXPECT_EQ(article->htmlContent->html, "");
    panel->SetActive(true);
    // The loading panel is still on from the first attempt, so the wait below ends only when this
    // second download does.
    article->SetArticle(Entry(901));
    ASSERT_TRUE(StepUntil([&] { return !article->loadingPanel->ActiveSelf(); }));
    EXPECT_NE(article->htmlContent->html, "");
}

TEST_F(ArticleBookTest, TheBookSuggestsTheOtherBooksAndOpensItsAddressInTheBrowser) {
    auto* bookObject = host->CreateObject("BookPanel");
    auto* book = bookObject->AddComponent<UIBookPanel>();
    book->bookTitle = host->CreateObject("Title", bookObject)->AddComponent<host::TextWidget>();
    book->mayLikeRoot = host->CreateObject("MayLike", bookObject);
    book->mayLikePrefab = RowTemplate();
    book->SetBook(DataManager::instance->GetBookById(601));
    // Rows appear over several frames here too, and four are enough for the two other books.
    StepFrames(4);
    EXPECT_EQ(book->bookTitle->text, "B601");
    // B602 and B603 tie at 4 views and keep their order. Articles are not offered, although
    // several have more views.
    EXPECT_EQ(ShownRows(*book->mayLikeRoot), (Names{"B602", "B603"}));

    book->DownloadBook();
    // The address comes from the books answer, and the whole list is compared, so an additional
    // opening would fail as well.
    EXPECT_EQ(host::Application::OpenedUrls(), std::vector<std::string>{"https://books.example/601.pdf"});
    book->SetBook(DataManager::instance->GetBookById(602));
    book->DownloadBook();  // no address: the opener refuses it
    EXPECT_EQ(host::Application::OpenedUrls().size(), 1u);
}

}  // namespace
