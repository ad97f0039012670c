#pragma once

#include <locale>
#include <string_view>

#include "base/Text.h"

namespace Korvane::Core::Util::CultureUtil {

/// The system's locale for a code such as "en-US", or the invariant one for an empty code.
/// Throws `std::runtime_error` when the system has no such locale.
inline std::locale GetCultureInfo(std::string_view languageCode) {
    if (languageCode.empty()) return std::locale::classic();
    return std::locale(Base::ReplaceAll(languageCode, "-", "_") + ".UTF-8");
}

}  // namespace Korvane::Core::Util::CultureUtil
