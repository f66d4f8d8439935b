// The catalogue envelope as the offline file and the web lists are read: what is read writes back
// to a text that reads to the same records again.
#include "content/Records.h"
#include "host/formats/Json.h"
#include "tests/fuzz/Harness.h"

namespace {

// A float -0 is written "-0", which reads back as the whole number 0: the same value, another text.
std::string WithoutNegativeZeros(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        bool negativeZero = text[i] == '-' && i > 0 &&
                            std::string_view(":[,").find(text[i - 1]) != std::string_view::npos &&
                            i + 2 < text.size() && text[i + 1] == '0' &&
                            std::string_view(",]}").find(text[i + 2]) != std::string_view::npos;
        if (!negativeZero) out += text[i];
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    RAWDBDataContainer envelope;
    if (!host::json::Read(fuzz::Text(data, size), envelope)) return 0;
    std::string written = host::json::Write(envelope);
    RAWDBDataContainer again;
    fuzz::Check(host::json::Read(written, again), "a written envelope reads again");
    fuzz::Check(WithoutNegativeZeros(host::json::Write(again)) == WithoutNegativeZeros(written),
                "a written envelope reads to the same records");
    return 0;
}
