/*
 * Turns HTML into plain text and a list of image sources by way of libxml2's tree. RenderHtml
 * parses the input, runs a fresh Renderer over each top-level node and joins the non-empty texts
 * with newlines; Render stores the result in the panel. Inside a Renderer, Walk goes through the
 * nodes in document order, and its helpers append to one output, looking at the last character
 * written to decide on blanks and breaks.
 */
#include "host/ui/HtmlPanel.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <climits>
#include <cstring>
#include <memory>
#include <utility>

#include "host/scene/ComponentRegistry.h"

namespace host {

namespace {

bool NameIs(const xmlNode* node, const char* name) {
    return node->name && xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// Their text is never shown: what a browser would run or style with.
bool Skipped(const xmlNode* node) {
    // Walk does not descend into these, so everything nested in them is dropped as well.
    return NameIs(node, "script") || NameIs(node, "style") || NameIs(node, "head") ||
           NameIs(node, "noscript") || NameIs(node, "template") || NameIs(node, "iframe") ||
           NameIs(node, "object");
}

bool IsBlock(const xmlNode* node) {
    static constexpr const char* blocks[] = {
        "p",      "div",        "br",         "hr",      "h1",      "h2",     "h3",     "h4",   "h5",
        "h6",     "li",         "ul",         "ol",      "dl",      "dt",     "dd",     "tr",   "table",
        "thead",  "tbody",      "tfoot",      "section", "article", "header", "footer", "nav",  "aside",
        "figure", "figcaption", "blockquote", "pre",     "address", "main",   "body",   "html", "caption"};
    for (const char* name : blocks)
        if (NameIs(node, name)) return true;
    return false;
}

class Renderer {
public:
    HtmlPanel::Rendering out;

    // Strips trailing blanks, then adds a newline only if the text is neither empty nor already at
    // a line start. A second call in a row changes nothing, so nested blocks leave no empty lines.
    void LineBreak() {
        while (!out.text.empty() && out.text.back() == ' ') out.text.pop_back();
        if (!out.text.empty() && out.text.back() != '\n') out.text += '\n';
    }
    void Text(const char* text) {
        for (const char* c = text; *c; ++c) {
            const bool blank = *c == ' ' || *c == '\t' || *c == '\n' || *c == '\r' || *c == '\f';
            if (blank) {
                // The last character written is the only state, so a run split over two nodes
                // still collapses: "a " followed by " b" gives "a b". Blanks at the start of a
                // line vanish.
                if (!out.text.empty() && out.text.back() != ' ' && out.text.back() != '\n') out.text += ' ';
            } else {
                out.text += *c;
            }
        }
    }
    void Image(const xmlNode* node) {
        // xmlGetProp returns a copy that must be freed here; null means there is no src attribute.
        xmlChar* src = xmlGetProp(node, reinterpret_cast<const xmlChar*>("src"));
        if (!src) return;
        std::string address(reinterpret_cast<const char*>(src));
        xmlFree(src);
        if (address.empty()) return;  // names no picture
        Text("[image: ");
        out.text += address;
        out.text += ']';
        out.imageSources.push_back(std::move(address));
    }

    // Walks the tree without recursion, so deep nesting cannot exhaust the stack.
    void Walk(xmlNode* root) {
        xmlNode* node = root;
        while (node) {
            bool descend = false;
            if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
                if (node->content) Text(reinterpret_cast<const char*>(node->content));
            } else if (node->type == XML_ELEMENT_NODE && !Skipped(node)) {
                // This break on arrival is all a childless block such as br gets; one with
                // children gets another when the walk climbs out of it.
                if (IsBlock(node)) LineBreak();
                if (NameIs(node, "img")) Image(node);
                descend = node->children != nullptr;
            }
            if (descend) {
                node = node->children;
                continue;
            }
            // Up until a sibling follows, closing the blocks left on the way.
            while (node && node != root && !node->next) {
                node = node->parent;
                if (node && node->type == XML_ELEMENT_NODE && IsBlock(node)) LineBreak();
            }
            if (!node || node == root) break;
            node = node->next;
        }
        LineBreak();
        // The final break is dropped because RenderHtml puts the newlines between parts itself.
        if (!out.text.empty() && out.text.back() == '\n') out.text.pop_back();
    }
};

}  // namespace

HtmlPanel::Rendering HtmlPanel::RenderHtml(std::string_view html) {
    Renderer renderer;
    // The parser takes the length as an int, so larger input yields an empty rendering instead of
    // a wrapped length.
    if (html.empty() || html.size() > static_cast<size_t>(INT_MAX)) return renderer.out;
    // NOIMPLIED keeps the parser from wrapping the input in html and body elements, so a fragment
    // can have several top-level nodes.
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
                        HTML_PARSE_NOIMPLIED;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", options), &xmlFreeDoc);
    if (!doc) return renderer.out;
    for (xmlNode* top = doc->children; top; top = top->next) {
        xmlNode* single = top;
        // Each top-level node on its own, so Walk never climbs past it.
        Renderer part;
        part.Walk(single);
        // A doctype, a comment or a run of blanks adds nothing, not even a newline.
        if (part.out.text.empty() && part.out.imageSources.empty()) continue;
        if (!renderer.out.text.empty() && !part.out.text.empty()) renderer.out.text += '\n';
        renderer.out.text += part.out.text;
        for (auto& src : part.out.imageSources) renderer.out.imageSources.push_back(std::move(src));
    }
    return renderer.out;
}

void HtmlPanel::Render() {
    Rendering result = RenderHtml(html);
    rendered = std::move(result.text);
    imageSources = std::move(result.imageSources);
    // Rises even when the result is empty, so a viewer can tell that a rendering took place.
    ++renderCount;
}

HOST_COMPONENT(HtmlPanel);

}  // namespace host
