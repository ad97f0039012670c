#include "runtime/web/BlankTokens.h"

#include "base/Regex.h"

namespace Korvane::Core::Net {

std::string BlankTokens(std::string text) {
    static const Base::Regex parameter(R"((?i)(token=)[^&#\s"]+)");
    static const Base::Regex member(R"((?i)(token"\s*:\s*")(?:[^"\\]|\\.)+)");
    return member.Replace(parameter.Replace(std::move(text), R"(\1)"), R"(\1)");
}

}  // namespace Korvane::Core::Net
