/*
 * Computes SHA-1, SHA-256 and HMAC-SHA-256 through OpenSSL and returns raw bytes, which may
 * include zeros. A failed call becomes a NotSupportedException.
 */
#include "base/Hash.h"

#include <openssl/evp.h>

#include "base/Exception.h"

namespace Base {
namespace {

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr)) {
        throw NotSupportedException("The hash algorithm is not available");
    }
    // The buffer fits the largest digest, so only the first size bytes count: 20 for SHA-1, 32 for
    // SHA-256.
    return {digest, digest + size};
}

}  // namespace

std::string Sha1(std::string_view bytes) {
    return Digest(bytes, EVP_sha1());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    std::size_t size = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // An empty view may hold a null pointer, so a non-null one is passed for it.
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.empty() ? "" : key.data(), key.size(), data,
                   bytes.size(), digest, sizeof digest, &size)) {
        throw NotSupportedException("The hash algorithm is not available");
    }
    return {digest, digest + size};
}

}  // namespace Base
