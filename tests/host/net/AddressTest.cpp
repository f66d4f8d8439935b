/*
 * Checks two operations on the text of addresses: leaving out user information, and resolving a
 * reference against a base. Each runs through a table of inputs and exact results. The results of
 * the first are also given back to curl's own URL parser, so that what counts as user information
 * is settled by the library that makes the transfers, even for malformed text.
 */
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/net/Address.h"

namespace host {
namespace {

// Whether curl, reading the address as its transfers do, finds user information in it.
bool CurlFindsUserInfo(const std::string& url) {
    CURLU* handle = curl_url();
    bool found = false;
    // The flags let curl accept an address without a scheme or with one it does not support, so
    // more of the odd texts are really examined. Text it still refuses counts as holding no user
    // information.
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME) ==
        CURLUE_OK) {
        for (auto part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS}) {
            char* value = nullptr;
            // Each part comes back as a string the caller has to free; `value` stays null where
            // there is none, which `curl_free` accepts.
            if (curl_url_get(handle, part, &value, 0) == CURLUE_OK && value) found = true;
            curl_free(value);
        }
    }
    curl_url_cleanup(handle);
    return found;
}

TEST(Addresses, UserInformationIsLeftOutWhereverCurlWouldFindIt) {
    // The row with a NUL passes its length, 19 + 1 + 8 = 28, because a string made from the
    // literal alone would end at the NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"http://ann:pw@example.org/api/", "http://example.org/api/"},
        {"https://ann@example.org:8443/x?y=1", "https://example.org:8443/x?y=1"},
        {"http://ann:pw@127.0.0.1:8080/", "http://127.0.0.1:8080/"},
        // curl takes one to three slashes after a scheme it knows; the rest stays as written.
        {"http:///ann:secret@example.org/", "http:///example.org/"},
        {"http:/ann:secret@example.org/", "http:/example.org/"},
        {"http:\\\\ann:secret@example.org/", "example.org/"},
        {"ftp://ann:pw@example.org#top", "ftp://example.org#top"},
        {"ann:pw@example.org/api/", "example.org/api/"},
        {"a@ftp.b", "ftp.b"},
        {"http://ann;opt@example.org/", "http://example.org/"},
        {"http://ann:pw@25/", "http://25/"},
        {"@%", "%"},
        // Addresses curl refuses are never sent; the text up to the last "@" still goes.
        {"http://a:b@c@example.org", "http://example.org"},
        {"http://ann:pw@example.org/a b", "http://example.org/a b"},
        {std::string("http://example.org/\0ann:pw@x", 28), "http://x"},
        // No user information: the text as it stands, "@" and "://" in the path or query included.
        {"http://example.org/users/@ann", "http://example.org/users/@ann"},
        {"http://example.org/?next=http://a:b@c/", "http://example.org/?next=http://a:b@c/"},
        {"example.org/?next=http://a:b@c/", "example.org/?next=http://a:b@c/"},
        {"HTTP://Example.ORG/A/../b", "HTTP://Example.ORG/A/../b"},
        {"", ""},
    };
    for (const auto& [url, loggable] : cases) {
        auto shown = WithoutUserInfo(url);
        EXPECT_EQ(shown, loggable) << url;
        // Cutting text out must not leave an address in which curl finds user information again.
        EXPECT_FALSE(CurlFindsUserInfo(shown)) << url;
        EXPECT_LE(shown.size(), url.size()) << url;
        // "pw" and "secret" are the passwords used in the table, so a new row must not have either
        // of them in its host, path or query.
        EXPECT_EQ(shown.find("pw"), std::string::npos) << url;
        EXPECT_EQ(shown.find("secret"), std::string::npos) << url;
    }
}

TEST(Addresses, ReferencesResolveAgainstTheBaseAsABrowserResolvesThem) {
    struct Case {
        std::string base, reference, resolved;
    };
    // A reference with a leading slash starts at the root and drops "museum/", one without it is
    // added below, and "../" climbs one level. A space is escaped, and a full address replaces the
    // base.
    const std::vector<Case> cases = {
        {"http://example.org/", "media/x.jpg", "http://example.org/media/x.jpg"},
        {"http://example.org/", "/media/x.jpg", "http://example.org/media/x.jpg"},
        {"http://example.org/museum/", "/media/x.jpg", "http://example.org/media/x.jpg"},
        {"http://example.org/museum/", "media/x.jpg", "http://example.org/museum/media/x.jpg"},
        {"http://example.org/museum/", "../x.jpg", "http://example.org/x.jpg"},
        {"http://example.org/", "my pic.jpg", "http://example.org/my%20pic.jpg"},
        {"http://example.org/", "https://pics.example/b.png", "https://pics.example/b.png"},
    };
    for (const auto& [base, reference, resolved] : cases)
        EXPECT_EQ(ResolveAddress(base, reference), resolved) << base << " + " << reference;
    // Failure is an empty result, not the reference unchanged. Unlike the space above, a control
    // character is refused rather than escaped.
    EXPECT_EQ(ResolveAddress("not an address", "x.jpg"), std::nullopt);
    EXPECT_EQ(ResolveAddress("http://example.org/", "x\x01.jpg"), std::nullopt);
}

}  // namespace
}  // namespace host
