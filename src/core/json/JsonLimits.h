#pragma once

namespace Korvane::Core::JsonUtil {

/// The parsers recurse, so they refuse containers nested deeper than this rather than overflow the stack.
inline constexpr int MaxJsonDepth = 512;

}  // namespace Korvane::Core::JsonUtil
