/*
 * Hashes bytes with libcrypto's one-shot EVP_Digest and spells the digest as hex; the text
 * overload passes its bytes to the span one unchanged.
 */
#include "host/formats/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace host::sha256 {

std::string Hex(std::span<const uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Fails only when libcrypto itself is broken (no memory, no SHA-256 provider).
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 is not available");
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first, leading zeros kept: 0x0A gives "0a", so 32 digest bytes make 64
        // digits.
        hex += DIGITS[digest[i] >> 4];
        hex += DIGITS[digest[i] & 15];
    }
    return hex;
}

std::string Hex(std::string_view bytes) {
    return Hex(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace host::sha256
