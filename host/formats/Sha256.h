#pragma once
// SHA-256 digests as 64 lower-case hex digits (bundle hashes).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace host::sha256 {

std::string Hex(std::span<const uint8_t> bytes);
std::string Hex(std::string_view bytes);

}  // namespace host::sha256
