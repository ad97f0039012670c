/*
 * Draws tokens and PINs from OpenSSL's random generator and hashes tokens for storage.
 */
#include "localserver/store/Secrets.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include <openssl/rand.h>

#include "base/Encoding.h"
#include "base/Hash.h"

namespace LocalServer {
namespace {

// Overwrites the raw bytes, so Value must be a plain type that allows any bit pattern.
template <typename Value>
Value SecretValue() {
    Value value;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1) {
        throw std::runtime_error("the system has no random numbers to give");
    }
    return value;
}

}  // namespace

std::string NewToken() {
    const auto bytes = SecretValue<std::array<char, 24>>();
    return Base::HexEncode({bytes.data(), bytes.size()});
}

std::string NewPin() {
    // The remainder runs from 0 to 899999, so the PIN runs from 100000 to 999999 and has no
    // leading zero.
    return std::to_string(100'000 + SecretValue<std::uint64_t>() % 900'000);
}

std::string HashToken(std::string_view token) {
    return Base::HexEncode(Base::Sha256(token));
}

}  // namespace LocalServer
