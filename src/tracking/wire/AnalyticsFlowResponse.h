#pragma once

#include <bit>
#include <functional>

#include "tracking/model/Forward.h"

namespace Korvane::Kdk::Services::Track {

/// The facts of an analytics flow as a plain value, which can be compared and hashed.
struct AnalyticsFlowResponse {
    static std::uint32_t RotateBits(std::uint32_t val, int count) { return std::rotl(val, count); }

    std::uint32_t GetHashCode() const {
        const std::size_t flowHash = AnalyticsFlow ? std::hash<std::string>{}(*AnalyticsFlow) : 0;
        return RotateBits(static_cast<std::uint32_t>(flowHash), 2) ^ RotateBits(IsSandbox, 2);
    }
    bool operator==(const AnalyticsFlowResponse&) const = default;

    NullableText AnalyticsFlow;
    bool IsSandbox = false;
};

}  // namespace Korvane::Kdk::Services::Track
