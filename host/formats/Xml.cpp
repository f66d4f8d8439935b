/*
 * Loads XML text into a pugixml document and reads names and text back out of its nodes.
 */
#include "host/formats/Xml.h"

namespace host::xml {

std::unique_ptr<pugi::xml_document> Load(std::string_view text, std::string* error) {
    auto document = std::make_unique<pugi::xml_document>();
    // parse_default alone would drop the declaration node. The buffer is copied, so `text` may go
    // away after the call.
    const pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration);
    if (result) return document;
    if (error) *error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    return nullptr;
}

// "a:b" gives "b". The view points into the document, which must outlive it.
std::string_view LocalName(pugi::xml_node node) {
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string TextContent(pugi::xml_node node) {
    std::string text;
    // A walk without recursion, so a deeply nested document cannot exhaust the stack.
    for (pugi::xml_node at = node.first_child(); at && at != node;) {
        if (at.type() == pugi::node_pcdata || at.type() == pugi::node_cdata) text += at.value();
        if (at.first_child()) {
            at = at.first_child();
            continue;
        }
        while (at != node && !at.next_sibling()) at = at.parent();
        // Either the climb came back to `node` and the walk ends, or `at` has a sibling to go on
        // to. For x, an element holding y, then z, it climbs from y to the element and moves on to
        // z, giving "xyz".
        if (at != node) at = at.next_sibling();
    }
    return text;
}

}  // namespace host::xml
