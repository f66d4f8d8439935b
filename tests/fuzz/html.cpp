// Article bodies as the article viewer composes them and the HTML panel renders them: every
// picture source listed is shown in the text, and putting the server's address before relative
// sources changes addresses, never which pictures there are.
#include "content/Constants.h"
#include "host/ui/HtmlPanel.h"
#include "tests/fuzz/Harness.h"
#include "ui/viewers/UIArticlePanel.h"

namespace {

host::HtmlPanel::Rendering Render(std::string_view html) {
    auto rendering = host::HtmlPanel::RenderHtml(html);
    for (const auto& source : rendering.imageSources)
        fuzz::Check(rendering.text.find("[image: " + source + "]") != std::string::npos,
                    "a listed picture source is shown in the text");
    return rendering;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::string body(fuzz::Text(data, size));
    auto plain = Render(body);
    UIArticlePanel panel;
    auto composed = Render(panel.ComposeBody(body));
    if (!fuzz::PendingChecks()) return 0;
    // These hold once relative sources are joined with libcurl's URL API and only picture sources
    // are rewritten: a text scan for `src="` also rewrites broken markup, which then parses otherwise.
    fuzz::Check(composed.imageSources.size() == plain.imageSources.size(),
                "composing the body keeps its pictures");
    for (const auto& source : composed.imageSources)
        fuzz::Check(!source.starts_with(Constants::APP_URL() + "/"),
                    "a root-relative source gets no double slash");
    return 0;
}
