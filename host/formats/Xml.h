#pragma once
// XML documents on pugixml. Documents are read by position, so the declaration is kept as the
// document's first child node; comments, processing instructions, the doctype and blank text
// between elements are not nodes.
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace host::xml {

// The document, or nothing with the parser's reason and offset in `error` (when given).
std::unique_ptr<pugi::xml_document> Load(std::string_view text, std::string* error = nullptr);

// The element's name without its namespace prefix.
std::string_view LocalName(pugi::xml_node node);

// All text inside the node, markup removed, in document order.
std::string TextContent(pugi::xml_node node);

}  // namespace host::xml
