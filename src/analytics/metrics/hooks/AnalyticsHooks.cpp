/*
 * Holds the check that comes first in each Raise: after Dispose it fails with the hook's name in
 * the message, and no subscriber is called.
 */
#include "analytics/metrics/hooks/AnalyticsHooks.h"

#include "core/results/Preconditions.h"

namespace Korvane::Metrics::Analytics {

bool AnalyticsHooks::CheckNotDisposed(std::string_view hookName) const {
    return Core::ErrorHandling::Preconditions::False(
        _disposed, "AnalyticsHooks was already disposed when calling Raise{0}()", hookName);
}

}  // namespace Korvane::Metrics::Analytics
