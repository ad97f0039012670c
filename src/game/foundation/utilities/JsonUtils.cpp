/*
 * Parses JSON text into a dictionary and turns the reader's standard exceptions into an empty
 * result, so callers need no try block.
 */
#include "game/foundation/utilities/JsonUtils.h"

#include <exception>
#include <string>

#include "core/json/JsonReader.h"

namespace Skerrow::Helpers::JsonUtils {

std::optional<Base::Dictionary> TryParseObject(std::string_view json) {
    try {
        return Korvane::Core::JsonUtil::JsonReader(std::string(json)).ReadDictionary();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Skerrow::Helpers::JsonUtils
