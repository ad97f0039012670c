#pragma once

#include <string>
#include <string_view>

namespace Korvane::Core::JsonUtil {

/// Where in a text an error was found; lines and columns count from 0.
struct TextLocation {
    /// Counts from `offset`, and quotes up to `contextSize` bytes on each side of the position.
    static TextLocation Create(std::string_view text, std::size_t offset, std::size_t position,
                               std::size_t contextSize);

    std::string ToString() const;

    std::string String;
    std::size_t Position = 0;
    int Column = 0;
    int Line = 0;
    std::string Context;
};

}  // namespace Korvane::Core::JsonUtil
