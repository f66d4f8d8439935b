#pragma once
// "data:[<mediatype>][;base64],<data>" addresses, the form in which pictures are handed over inline.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct DataUrl {
    std::string mediaType;  // as written, parameters included; "text/plain;charset=US-ASCII" when omitted
    bool base64 = false;
    std::vector<uint8_t> bytes;

    // Nothing for a malformed address: no "data:" scheme (any case), no comma, a media type that is
    // not "type/subtype" with "name=value" parameters, bad base64, or a "%" not followed by two
    // hex digits in the plain form.
    static std::optional<DataUrl> Parse(std::string_view url);
};

}  // namespace host
