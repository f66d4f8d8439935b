#pragma once
// Base64 with the standard alphabet and "=" padding.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host::base64 {

std::string Encode(std::span<const uint8_t> bytes);

// Nothing for text that is not padded base64. ASCII blanks and line breaks are skipped, as
// wrapped base64 carries them.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace host::base64
