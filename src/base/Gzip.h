#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base {

[[nodiscard]] std::string Gzip(std::string_view bytes);

/// None if the data is damaged, cut short or would grow beyond `maxSize`.
[[nodiscard]] std::optional<std::string> Gunzip(std::string_view compressed, std::size_t maxSize = 64 << 20);

}  // namespace Base
