#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Regex.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Helpers::RegexUtils {

/// The match of the first pattern that has one, followed by its groups.
inline std::optional<std::vector<std::string>> MatchMultipleRegexInOrder(std::string_view text,
                                                                         std::span<const Base::Regex> regexes) {
    for (const Base::Regex& regex : regexes) {
        if (auto match = regex.Match(text)) return match;
    }
    return std::nullopt;
}

}  // namespace Skerrow::Helpers::RegexUtils
