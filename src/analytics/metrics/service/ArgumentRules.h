#pragma once

#include <optional>
#include <string_view>

#include "analytics/metrics/AnalyticsTypes.h"
#include "analytics/metrics/adapters/Taxonomy.h"

// How the service reads and checks the texts that it is given.

namespace Korvane::Metrics::Analytics {

/// The trimmed parameter; none when it is missing or blank.
Adapters::Taxonomy::Level GetSafeParameter(const Parameters& parameters, std::size_t position);

/// Reads "kingdom/phylum/class/family@feature", whose feature becomes the genus. A bad path fails a precondition.
std::optional<Adapters::Taxonomy> RetrieveCategories(std::string_view categoryAndFeaturePath);

/// Whether it is a known currency code, in capitals.
bool CheckCurrency(std::string_view currency);

/// Whether it has the shape of "en-US" or "ca-ES-valencia".
bool CheckLocale(std::string_view locale);

}  // namespace Korvane::Metrics::Analytics
