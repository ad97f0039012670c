#pragma once

#include <optional>
#include <string_view>

#include "base/Value.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Helpers::JsonUtils {

/// None unless the text starts with a well-formed JSON object.
std::optional<Base::Dictionary> TryParseObject(std::string_view json);

}  // namespace Skerrow::Helpers::JsonUtils
