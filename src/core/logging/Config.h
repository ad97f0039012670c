#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "core/logging/IAppender.h"
#include "core/logging/LogConfig.h"

namespace Korvane::Core::KLogger {

class Config;

NAMED_ENUM(KLoggerLoadError, None = 1, Unknown = -1, NotFound = -2, InvalidFormat = -3);

/// A configuration, or why it could not be loaded.
struct LoadConfigResult {
    bool IsSuccessful() const { return Error == KLoggerLoadError::None; }

    KLoggerLoadError Error = KLoggerLoadError::None;
    std::shared_ptr<KLogger::Config> Config;
};

/// The ordered rules that decide which appenders hear which loggers; its statics hold the process's appenders, current
/// configuration and player id. It is safe from any thread.
class Config {
public:
    using Rule = std::shared_ptr<const LogConfig>;

    /// Bit 31 of a mask stays free.
    static constexpr int MaxAppenders = 31;

    explicit Config(std::vector<Rule> logConfigs) : _logConfigs(std::move(logConfigs)) {}

    /// Neither makes the configuration current.
    static LoadConfigResult Load(const std::vector<std::string>& configLines);
    static LoadConfigResult LoadFromFile(const std::filesystem::path& filename);

    /// Without one, sets up the default: Info and above of every logger go to the appender "console".
    static std::shared_ptr<Config> Current();
    static void SetCurrent(std::shared_ptr<Config> config);

    static std::optional<std::string> PlayerId();
    static void SetPlayerId(std::optional<std::string> newPlayerId);

    /// A known key keeps its index. False once the registry is full, even for a known key.
    static bool RegisterAppender(std::string_view key, std::shared_ptr<IAppender> appender);
    static void ClearAppenders();
    /// Null when no appender has that index.
    static std::shared_ptr<IAppender> GetAppender(int index);

    static const Base::Event<>& OnConfigChanged();

    std::vector<Rule> LogConfigs() const;
    /// Both go by the identity of the rule, and answer whether the list changed.
    bool AddLogConfig(Rule logConfig);
    bool RemoveLogConfig(const Rule& logConfig);

    /// A bit for each appender that hears this logger at this level; a later rule overrides an earlier one.
    std::uint32_t GetAppenders(std::string_view name, LogLevel level) const;

private:
    std::vector<Rule> _logConfigs;
};

}  // namespace Korvane::Core::KLogger
