#pragma once

#include <type_traits>

namespace Korvane::Metrics::Analytics {

/// Keeps a failure of analytics from reaching the game: false when the body throws, or itself answers false.
template <class Body>
bool Attempt(Body body) {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return true;
        } else {
            return body();
        }
    } catch (...) {
        return false;
    }
}

}  // namespace Korvane::Metrics::Analytics
