#pragma once
// An HTML panel: holds HTML text and shows a plain-text rendering of it. It renders whenever it is
// switched on, so a viewer writes the text and switches the panel off and on. No script ever
// runs: the text is read by libxml2's HTML parser, script and style elements are dropped, and
// nothing is fetched.
//
// The rendering: block elements start on their own line, entities are decoded, runs of blanks
// become one blank, and every <img> source that is not empty is listed in `imageSources` (and
// shown in the text as "[image: SRC]").
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/formats/Json.h"

namespace host {

class HtmlPanel : public Behaviour {
public:
    std::string html;

    // Results of the last rendering.
    std::string rendered;
    std::vector<std::string> imageSources;
    int renderCount = 0;

    void OnEnabled() override { Render(); }
    void Render();

    struct Rendering {
        std::string text;
        std::vector<std::string> imageSources;
    };
    static Rendering RenderHtml(std::string_view html);

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("html", &HtmlPanel::html),
                               json::Field("rendered", &HtmlPanel::rendered),
                               json::Field("imageSources", &HtmlPanel::imageSources),
                               json::Field("renderCount", &HtmlPanel::renderCount));
    }
};

}  // namespace host
