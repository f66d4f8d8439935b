#include "host/net/Address.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace host {
namespace {

// The flags libcurl's own transfers read an address with.
constexpr unsigned int TRANSFER_FLAGS = CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME;

struct UrlDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// curl reads up to the first NUL; text after one would be shown but never checked.
UrlHandle Read(const std::string& url, unsigned int flags) {
    if (url.find('\0') != std::string::npos) return nullptr;
    UrlHandle handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), flags) != CURLUE_OK) return nullptr;
    return handle;
}

std::optional<std::string> Part(CURLU* handle, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(handle, part, &value, 0) != CURLUE_OK || !value) return std::nullopt;
    std::string text(value);
    curl_free(value);
    return text;
}

bool HasUserInfo(CURLU* handle) {
    return Part(handle, CURLUPART_USER) || Part(handle, CURLUPART_PASSWORD) ||
           Part(handle, CURLUPART_OPTIONS);
}

// Where the user information of an address could begin: after "scheme:" and the
// slashes (either way round) that follow it, or at the start.
size_t AfterScheme(std::string_view url) {
    size_t at = 0;
    if (at < url.size() && std::isalpha(static_cast<unsigned char>(url[at]))) {
        while (at < url.size() && (std::isalnum(static_cast<unsigned char>(url[at])) || url[at] == '+' ||
                                   url[at] == '-' || url[at] == '.'))
            ++at;
    }
    if (at == 0 || at >= url.size() || url[at] != ':') return 0;
    ++at;
    while (at < url.size() && (url[at] == '/' || url[at] == '\\')) ++at;
    return at;
}

}  // namespace

std::string WithoutUserInfo(std::string_view url) {
    std::string text(url);
    // User information always ends in "@"; without one the address is shown exactly as given.
    auto lastAt = text.rfind('@');
    if (lastAt == std::string::npos) return text;
    if (auto handle = Read(text, TRANSFER_FLAGS)) {
        if (!HasUserInfo(handle.get())) return text;
        // curl's user information runs from the start of the authority to the first "@". The rest
        // is kept as written: curl's own rebuilding would also rewrite hosts and encodings.
        size_t start = Read(text, CURLU_NON_SUPPORT_SCHEME) ? AfterScheme(text) : 0;
        std::string shown = text.substr(0, start) + text.substr(text.find('@', start) + 1);
        auto check = Read(shown, TRANSFER_FLAGS);
        if (check && !HasUserInfo(check.get()) &&
            Part(check.get(), CURLUPART_HOST) == Part(handle.get(), CURLUPART_HOST))
            return shown;
    }
    return text.substr(0, AfterScheme(text)) + text.substr(lastAt + 1);
}

std::optional<std::string> ResolveAddress(std::string_view base, std::string_view reference) {
    auto handle = Read(std::string(base), TRANSFER_FLAGS);
    std::string relative(reference);
    if (!handle || relative.find('\0') != std::string::npos) return std::nullopt;
    // Blanks are common in content paths; curl encodes them as it joins.
    if (curl_url_set(handle.get(), CURLUPART_URL, relative.c_str(), TRANSFER_FLAGS | CURLU_ALLOW_SPACE) !=
        CURLUE_OK)
        return std::nullopt;
    return Part(handle.get(), CURLUPART_URL);
}

}  // namespace host
