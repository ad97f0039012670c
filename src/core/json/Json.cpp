#include "core/json/Json.h"

#include <sstream>

#include "core/json/LenientParser.h"

namespace Korvane::Core::JsonUtil::Json {

Base::Value Deserialize(std::string_view json) {
    std::istringstream reader{std::string(json)};
    return Deserialize(reader);
}

Base::Value Deserialize(std::istream& jsonReader) {
    return LenientParser(*jsonReader.rdbuf()).Parse();
}

}  // namespace Korvane::Core::JsonUtil::Json
