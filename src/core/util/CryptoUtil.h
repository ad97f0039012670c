#pragma once

#include <string>
#include <string_view>

#include "base/Hash.h"

/// Each gives the raw bytes of the digest.
namespace Korvane::Core::Util::CryptoUtil {

inline std::string ComputeHMACSHA256Hash(std::string_view key, std::string_view data) {
    return Base::HmacSha256(key, data);
}

inline std::string ComputeSHA1Hash(std::string_view data) {
    return Base::Sha1(data);
}

}  // namespace Korvane::Core::Util::CryptoUtil
