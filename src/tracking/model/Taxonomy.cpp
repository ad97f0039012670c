#include "tracking/model/Taxonomy.h"

#include <array>
#include <bit>
#include <string_view>
#include <utility>

namespace Korvane::Kdk::Services::Track {

namespace {

using Level = std::pair<std::string_view, NullableText Taxonomy::*>;

constexpr std::array<Level, 5> Levels{{
    {"Kingdom = ", &Taxonomy::Kingdom},
    {"Phylum = ", &Taxonomy::Phylum},
    {"Class = ", &Taxonomy::Class},
    {"Family = ", &Taxonomy::Family},
    {"Genus = ", &Taxonomy::Genus},
}};

}  // namespace

std::string Taxonomy::ToString() const {
    std::string text;
    for (const auto& [label, level] : Levels) {
        const NullableText& value = this->*level;
        if (value) text.append(text.empty() ? "" : ", ").append(label).append(*value);
    }
    return text;
}

std::uint32_t Taxonomy::GetHashCode() const {
    std::uint32_t hash = 0;
    for (const auto& [label, level] : Levels) {
        const NullableText& value = this->*level;
        if (value) hash ^= std::rotl(static_cast<std::uint32_t>(std::hash<std::string>{}(*value)), 2);
    }
    return hash;
}

}  // namespace Korvane::Kdk::Services::Track
