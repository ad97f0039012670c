#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Clock.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Systems::Logging {

/// The clock by which log files are named, rotated and pruned.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual Base::DateTime GetTime() const = 0;
};

/// Gives the time in UTC.
class DefaultTimeProvider final : public ITimeProvider {
public:
    Base::DateTime GetTime() const override { return Base::Clock::UtcNow(); }
};

/// Where the log is kept, and how much of it.
struct LoggerConfig {
    std::filesystem::path Path;
    /// Every file in the folder whose name starts like this belongs to the logger.
    std::string LogPrefix = "korvane-";
    /// Files this many days old are deleted. With 0, files are neither rotated nor deleted for their age.
    int RotationThreshold = 0;
    std::uintmax_t MaxFileSize = 128 * 1024;
    std::uintmax_t MaxTotalLogSize = 1536 * 1024;
    /// So many waiting records are saved at once.
    int MaxEntryCount = 10;
    /// With zero, every record is saved at once.
    Base::TimeSpan AutoSaveInterval = Base::TimeSpan::FromSeconds(10);
    int MaxArchiveFiles = 5;
    std::shared_ptr<const ITimeProvider> TimeProvider = std::make_shared<DefaultTimeProvider>();
    /// Echoes records to the engine's console.
    bool EnableConsoleLogs = false;
    bool IsProductionMode = false;

    bool IsTestMode() const { return !IsProductionMode; }
};

}  // namespace Skerrow::Systems::Logging
