// Data URLs: the bytes of a read address are no more than its text says, and base64 data
// encodes back to the bytes it was read from.
#include "host/formats/DataUrl.h"

#include "host/formats/Base64.h"
#include "tests/fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto url = host::DataUrl::Parse(fuzz::Text(data, size));
    if (!url) return 0;
    fuzz::Check(url->bytes.size() <= size, "the data is no longer than the address");
    fuzz::Check(!url->mediaType.empty(), "a read address has a media type");
    if (url->base64) {
        auto again = host::base64::Decode(host::base64::Encode(url->bytes));
        fuzz::Check(again && *again == url->bytes, "base64 data encodes back to its bytes");
    }
    return 0;
}
