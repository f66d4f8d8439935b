/*
 * Keeps the server base URL in one process-wide string, which starts as the default and is
 * replaced only by an address that passes the scheme, character and host checks. A refused address
 * leaves the string untouched.
 */
#include "content/Constants.h"

#include <algorithm>
#include <cctype>

namespace {

std::string& AppUrl() {
    static std::string url(Constants::DEFAULT_APP_URL);
    return url;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

const std::string& Constants::APP_URL() {
    return AppUrl();
}

bool Constants::ConfigureAppUrl(std::string_view url) {
    size_t schemeEnd = 0;
    if (StartsWithNoCase(url, "https://")) {
        schemeEnd = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeEnd = 7;
    } else {
        return false;
    }
    // Paths are appended to it, so a query, a fragment or a blank would break every address.
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, because a plain char above 0x7f may be negative and would then count as a
        // blank.
        auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f || c == '?' || c == '#';
    });
    size_t hostEnd = url.find('/', schemeEnd);
    if (!clean || hostEnd == schemeEnd || schemeEnd == url.size()) return false;
    std::string configured(url);
    if (configured.back() != '/') configured += '/';
    AppUrl() = std::move(configured);
    return true;
}
