// Addresses as they reach logs and the screen. With the user information taken off, libcurl's own
// parser (the one that sends the request) finds none left, and an address that held none comes
// back as it was. A picture address joined to the server base that has none holds none either,
// unless the picture's own address brought an "@". An input "BASE\nREFERENCE" is also joined.
#include <curl/curl.h>

#include "host/net/Address.h"
#include "tests/fuzz/Harness.h"

namespace {

// The flags the transfer parses an address with: a missing scheme is guessed, any scheme taken.
constexpr unsigned PARSE_FLAGS = CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME;

struct Parsed {
    bool read = false;
    bool userInfo = false;  // a user, a password or login options
};

Parsed ParseWithCurl(const std::string& url) {
    Parsed parsed;
    CURLU* handle = curl_url();
    fuzz::Check(handle != nullptr, "libcurl makes a URL handle");
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), PARSE_FLAGS) == CURLUE_OK) {
        parsed.read = true;
        for (CURLUPart part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS}) {
            char* value = nullptr;
            if (curl_url_get(handle, part, &value, 0) == CURLUE_OK) parsed.userInfo = true;
            curl_free(value);
        }
    }
    curl_url_cleanup(handle);
    return parsed;
}

void CheckShown(const std::string& url) {
    std::string shown = host::WithoutUserInfo(url);
    fuzz::Check(shown.size() <= url.size(), "taking the user information off never adds to an address");
    auto after = ParseWithCurl(shown);
    fuzz::Check(!after.read || !after.userInfo, "no user information left by libcurl's parse");
    auto before = ParseWithCurl(url);
    fuzz::Check(!before.read || before.userInfo || shown == url,
                "an address without user information is kept as it is");
}

void CheckJoined(const std::string& base, const std::string& reference) {
    auto joined = host::ResolveAddress(host::WithoutUserInfo(base), reference);
    if (!joined || reference.find('@') != std::string::npos) return;
    auto parsed = ParseWithCurl(*joined);
    fuzz::Check(!parsed.read || !parsed.userInfo, "a joined address holds no user information");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto text = fuzz::Text(data, size);
    // libcurl takes addresses as C strings: a NUL ends them.
    if (text.find('\0') != std::string_view::npos) return 0;
    std::string url(text);
    CheckShown(url);
    if (auto split = url.find('\n'); split != std::string::npos) {
        CheckJoined(url.substr(0, split), url.substr(split + 1));
    } else {
        CheckJoined("https://ann:secret@morvane.example/api/", url);
    }
    return 0;
}
