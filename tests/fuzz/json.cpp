// The host's JSON reader against nlohmann's: the same texts accepted, the same values read. The
// host reader differs where it says so: it refuses nesting deeper than its limit and any NUL byte
// (which nlohmann takes for the end of the text).
#include "host/formats/Json.h"

#include <nlohmann/json.hpp>

#include "tests/fuzz/Harness.h"

namespace {

int Depth(const nlohmann::json& value) {
    int deepest = 0;
    if (value.is_structured())
        for (const auto& item : value) deepest = std::max(deepest, Depth(item));
    return value.is_structured() ? deepest + 1 : 0;
}

// The document as nlohmann would hold it: a key named twice keeps its last value.
nlohmann::json Tree(host::json::Value value) {
    using Type = host::json::Value::Type;
    switch (value.GetType()) {
        case Type::Null:
            return nullptr;
        case Type::Bool:
            return value.Bool();
        case Type::Integer:
            return value.Integer();
        case Type::Unsigned:
            return value.Unsigned();
        case Type::Float:
            return value.Float();
        case Type::String:
            return std::string(value.String());
        case Type::Array: {
            auto array = nlohmann::json::array();
            value.ForEachElement([&](host::json::Value item) { array.push_back(Tree(item)); });
            return array;
        }
        case Type::Object: {
            auto object = nlohmann::json::object();
            value.ForEachMember(
                [&](std::string_view key, host::json::Value item) { object[std::string(key)] = Tree(item); });
            return object;
        }
    }
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto text = fuzz::Text(data, size);
    auto reference = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    bool referenceAccepts = !reference.is_discarded();
    auto document = host::json::Document::Parse(text);
    auto tree = host::json::Parse(text);
    fuzz::Check(document.has_value() == tree.has_value(), "the document and the tree agree on accepting");

    if (text.find('\0') != std::string_view::npos) {
        fuzz::Check(!document, "a NUL byte is refused");
        return 0;
    }
    if (referenceAccepts && Depth(reference) > host::json::MAX_DEPTH) {
        fuzz::Check(!document, "nesting beyond the limit is refused");
        return 0;
    }
    fuzz::Check(document.has_value() == referenceAccepts, "accepted exactly when nlohmann accepts");
    if (!document) return 0;
    fuzz::Check(Tree(document->Root()) == reference, "the document reads nlohmann's values");
    fuzz::Check(*tree == reference, "the tree reads nlohmann's values");
    return 0;
}
