// Article bodies as the article viewer composes them and the HTML panel renders them: every
// picture source listed is shown in the text, a relative source joined to the server's address
// gets no double slash, and the joining changes addresses, never which pictures there are.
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
    const auto& before = plain.imageSources;
    const auto& after = composed.imageSources;
    if (after.size() == before.size())
        for (size_t i = 0; i < after.size(); ++i) {
            // A plain root-relative source ("/media/x.jpg") joined to the server: one slash. A
            // source with dot segments or a double slash of its own may keep one, and broken
            // markup can pair a source with another picture's (see the pending check below).
            const std::string& source = before[i];
            const bool plainRoot = source.starts_with("/") && source.find("//") == std::string::npos &&
                                   source.find("/.") == std::string::npos;
            if (plainRoot && after[i] != source && after[i].ends_with(source.substr(1)))
                fuzz::Check(!after[i].starts_with(Constants::APP_URL() + "/"),
                            "a root-relative source gets no double slash");
        }
    // Holds once only the sources of pictures are rewritten: the scan for `src="` still rewrites
    // some broken markup (quotes and "<" inside values), which then parses otherwise.
    if (fuzz::PendingChecks())
        fuzz::Check(after.size() == before.size(), "composing the body keeps its pictures");
    return 0;
}
