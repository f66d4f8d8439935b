// The HTML panel renders what it holds as plain text when switched on, and never runs a script.
#include <gtest/gtest.h>

#include <string>

#include "host/ui/HtmlPanel.h"
#include "tests/support/HostFixture.h"

namespace {

using host::HtmlPanel;

// Feeds HTML to the static renderer and compares the plain text and the picture sources it
// returns, including unclosed, very large and very deep input. The last test goes through a live
// panel instead, where rendering happens when the component is switched on and not when its text
// changes.
class HtmlPanelTest : public testsupport::HostTest {};

TEST_F(HtmlPanelTest, RendersBlocksOnTheirOwnLinesDecodesEntitiesAndListsPictures) {
    auto rendering = HtmlPanel::RenderHtml(
        "<h1>Rifles &amp; skis</h1><p>The   first\n rifle <b>weighed</b> 6&nbsp;kg.</p>"
        "<p><img src=\"media/rifle.jpg\"> <img "
        "src='https://x.example/a.png'></p><ul><li>one</li><li>two</li></ul>");
    // Runs of spaces and line breaks shrink to one space, while &nbsp; survives as U+00A0.
    // Pictures leave a marker in the text and are also listed in document order, whichever quotes
    // their source uses.
    EXPECT_EQ(rendering.text,
              "Rifles & skis\nThe first rifle weighed 6\u00a0kg.\n[image: media/rifle.jpg] "
              "[image: https://x.example/a.png]\none\ntwo");
    EXPECT_EQ(rendering.imageSources,
              (std::vector<std::string>{"media/rifle.jpg", "https://x.example/a.png"}));
}

TEST_F(HtmlPanelTest, HostileBodiesRunNothingAndEnd) {
    // A script and a style are dropped, an unclosed tag is closed, a 10 MB body renders in one go.
    EXPECT_EQ(
        HtmlPanel::RenderHtml("<p>before<script>document.write('ran')</script><style>p{}</style>after").text,
        "beforeafter");
    EXPECT_EQ(HtmlPanel::RenderHtml("<div><p>open <b>bold").text, "open bold");
    EXPECT_EQ(HtmlPanel::RenderHtml("<img onerror=\"alert(1)\" src=\"x.png\">").imageSources,
              std::vector<std::string>{"x.png"});
    // With its tags each paragraph is 3 + 1017 + 4 = 1024 bytes, so 10 MB holds exactly 10240 of
    // them.
    const std::string paragraph = "<p>" + std::string(1017, 'a') + "</p>";
    std::string huge;
    while (huge.size() < 10u * 1024 * 1024) huge += paragraph;
    const size_t paragraphs = huge.size() / paragraph.size();
    // Each paragraph gives 1017 letters and a line break, and the last one has no break: 10240 x
    // 1018 - 1 = 10424319.
    EXPECT_EQ(HtmlPanel::RenderHtml(huge).text.size(), paragraphs * 1018 - 1)
        << "every paragraph on its line";
    std::string deep;
    // None of the 20000 levels is closed. A renderer that called itself once per level would need
    // as many stack frames.
    for (int i = 0; i < 20000; ++i) deep += "<div>";
    deep += "deep";
    EXPECT_NO_FATAL_FAILURE(HtmlPanel::RenderHtml(deep));
    EXPECT_EQ(HtmlPanel::RenderHtml("").text, "");
}

TEST_F(HtmlPanelTest, SwitchingThePanelOffAndOnRendersTheTextItHoldsNow) {
    auto* panel = host->CreateObject("Body")->AddComponent<HtmlPanel>();
    // Adding the component to an active object already renders once, here with no text set yet.
    EXPECT_EQ(panel->renderCount, 1);
    panel->html = "<p>new body</p>";
    EXPECT_EQ(panel->rendered, "") << "writing the text alone does not render";
    // The off and on pair counts as one rendering, because switching off adds none: the count goes
    // from 1 to 2.
    panel->GetObject().SetActive(false);
    panel->GetObject().SetActive(true);
    EXPECT_EQ(panel->rendered, "new body");
    EXPECT_EQ(panel->renderCount, 2);
}

}  // namespace
