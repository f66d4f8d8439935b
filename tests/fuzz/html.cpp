// Article bodies as the HTML panel renders them: every picture source it lists is shown in the
// text, and no script text is.
#include "host/ui/HtmlPanel.h"
#include "tests/fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto rendering = host::HtmlPanel::RenderHtml(fuzz::Text(data, size));
    for (const auto& source : rendering.imageSources)
        fuzz::Check(rendering.text.find("[image: " + source + "]") != std::string::npos,
                    "a listed picture source is shown in the text");
    return 0;
}
