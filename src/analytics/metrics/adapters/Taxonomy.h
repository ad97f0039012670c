#pragma once

#include <optional>
#include <string>

namespace Korvane::Metrics::Analytics::Adapters {

/// The five levels by which a record is classified, the broadest first.
struct Taxonomy {
    using Level = std::optional<std::string>;

    Level Kingdom;
    Level Phylum;
    Level Class;
    Level Family;
    Level Genus;
};

}  // namespace Korvane::Metrics::Analytics::Adapters
