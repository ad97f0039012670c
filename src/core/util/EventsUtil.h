#pragma once

#include <type_traits>

#include "base/Event.h"
#include "core/logging/Logger.h"

namespace Korvane::Core::Util::EventsUtil {

/// Calls every handler, dropping what any of them throws. The logger only names who would report it.
template <class... Args>
void SafeInvoke(Base::Event<Args...>& event, const KLogger::Logger&, std::type_identity_t<Args>... args) {
    event.RaiseSafely(args...);
}

}  // namespace Korvane::Core::Util::EventsUtil
