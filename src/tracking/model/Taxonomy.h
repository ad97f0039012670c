#pragma once

#include "tracking/model/Forward.h"

namespace Korvane::Kdk::Services::Track {

/// The five levels by which most calls are classified, the broadest first. Levels without text are not sent.
struct Taxonomy {
    std::string ToString() const;
    std::uint32_t GetHashCode() const;
    bool operator==(const Taxonomy&) const = default;

    NullableText Kingdom;
    NullableText Phylum;
    NullableText Class;
    NullableText Family;
    NullableText Genus;
};

}  // namespace Korvane::Kdk::Services::Track
