#pragma once

#include <string>
#include <string_view>

// Each gives the raw bytes of the digest; `HexEncode` makes them text.
namespace Base {

[[nodiscard]] std::string Sha1(std::string_view bytes);
[[nodiscard]] std::string Sha256(std::string_view bytes);
[[nodiscard]] std::string HmacSha256(std::string_view key, std::string_view bytes);

}  // namespace Base
