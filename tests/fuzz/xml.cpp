// XML documents: a read document can be walked, every element named and its text gathered.
#include "host/formats/Xml.h"

#include "tests/fuzz/Harness.h"

namespace {

struct Walker : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_element) {
            auto name = host::xml::LocalName(node);
            fuzz::Check(std::string_view(node.name()).ends_with(name),
                        "a local name ends the element's name");
            host::xml::TextContent(node);
        }
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::string error;
    auto document = host::xml::Load(fuzz::Text(data, size), &error);
    if (!document) {
        fuzz::Check(!error.empty(), "a refused document says why");
        return 0;
    }
    Walker walker;
    document->traverse(walker);
    host::xml::TextContent(*document);
    return 0;
}
