#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/TimeSpan.h"

namespace Korvane::Core::Util {
class ThreadDispatcherBase;
}

namespace Korvane::Kdk::Services::Common {

/// What every client of the services needs to know.
struct ServicesSettings {
    struct Builder;

    ServicesSettings() = default;

    /// A negative time-out fails a precondition and sets nothing. Compression follows the length alone.
    ServicesSettings(std::string korvaneAppId, std::string serviceUrl, float serviceTimeout, bool compressPayloads,
                     std::optional<std::uint32_t> minimumCompressionLength);

    /// In seconds.
    float ServiceTimeout() const { return static_cast<float>(ServiceTimeoutTimeSpan.TotalSeconds()); }

    std::string KorvaneAppId;
    std::string KorvaneServiceUrl;          ///< Paths are appended directly, so it ends in a slash.
    Base::TimeSpan ServiceTimeoutTimeSpan;  ///< Zero or less means none.
    Core::Util::ThreadDispatcherBase* ThreadDispatcher = nullptr;  ///< Where the time-out is counted.
    std::optional<std::uint32_t> MinimumCompressionLength = 512;   ///< None never compresses.
};

/// Settings in the making, which start with the services' usual address and a time-out of ten seconds.
struct ServicesSettings::Builder : ServicesSettings {
    Builder();
    explicit Builder(const ServicesSettings& settings) : ServicesSettings(settings) {}

    /// Bad values fail preconditions, and are built all the same.
    ServicesSettings Build() const;
};

}  // namespace Korvane::Kdk::Services::Common
