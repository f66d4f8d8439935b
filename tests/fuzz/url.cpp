// Addresses as they reach logs and the screen: with the user information taken off, libcurl's own
// parser (the one that sends the request) finds no user and no password left, and an address that
// held none comes back as it was.
#include <curl/curl.h>

#include "host/net/HttpClient.h"
#include "tests/fuzz/Harness.h"

namespace {

// The flags the transfer parses an address with: a missing scheme is guessed, any scheme taken.
constexpr unsigned PARSE_FLAGS = CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME;

struct Parsed {
    bool read = false;
    bool user = false;
    bool password = false;
};

Parsed ParseWithCurl(const std::string& url) {
    Parsed parsed;
    CURLU* handle = curl_url();
    fuzz::Check(handle != nullptr, "libcurl makes a URL handle");
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), PARSE_FLAGS) == CURLUE_OK) {
        parsed.read = true;
        char* part = nullptr;
        parsed.user = curl_url_get(handle, CURLUPART_USER, &part, 0) == CURLUE_OK;
        curl_free(part);
        part = nullptr;
        parsed.password = curl_url_get(handle, CURLUPART_PASSWORD, &part, 0) == CURLUE_OK;
        curl_free(part);
    }
    curl_url_cleanup(handle);
    return parsed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto text = fuzz::Text(data, size);
    // libcurl takes addresses as C strings: a NUL ends them.
    if (text.find('\0') != std::string_view::npos) return 0;
    std::string url(text);
    std::string shown = host::WithoutUserInfo(url);
    fuzz::Check(shown.size() <= url.size(), "taking the user information off never adds to an address");
    // Holds once the user information is taken off with libcurl's own parser.
    if (!fuzz::PendingChecks()) return 0;
    auto after = ParseWithCurl(shown);
    fuzz::Check(!after.read || (!after.user && !after.password),
                "no user information left by libcurl's parse");
    auto before = ParseWithCurl(url);
    fuzz::Check(!before.read || before.user || before.password || shown == url,
                "an address without user information is kept as it is");
    return 0;
}
