#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/logging/LogLevel.h"

namespace Korvane::Core::KLogger {

class KLoggerDispatcherBase;
class Substitution;
struct LogMessage;

/// A named logger of the library. Its logging calls are switched off: they take any arguments and do nothing.
/// The message path behind them works, but only `DoLog` enters it.
class Logger {
public:
    /// Reserved for a mask that was not computed; no configuration gives it, as bit 31 is never an appender.
    static constexpr std::uint32_t UndefinedAppenders = 0xFFFFFFFF;

    explicit Logger(std::string logName);
    /// With a dispatcher of its own in place of the process-wide one.
    Logger(std::string logName, KLoggerDispatcherBase& dispatcher);

    const std::string& Name() const { return _name; }

    void Trace(const auto&...) const {}
    void Debug(const auto&...) const {}
    void Info(const auto&...) const {}
    void Warn(const auto&...) const {}
    void Error(const auto&...) const {}
    void Log(LogLevel, const auto&...) const {}

    bool IsEnabled(LogLevel logLevel) const { return GetAppenders(logLevel) != 0; }

    static KLoggerDispatcherBase& KLoggerDispatcherInstance();
    static void ProcessLoggedMessages();

    /// Takes the masks from the current configuration; a later change of it does not reach the logger by itself.
    void ConfigureAppenders();
    /// The appenders of a level, as a bit for each index in the registry.
    std::uint32_t GetAppenders(LogLevel level) const;
    bool ShouldGenerateStackTrace(LogLevel level) const;

    /// Formats a message and hands it to the dispatcher. A call from inside that path is dropped.
    void DoLog(LogLevel level, std::exception_ptr error, std::string message,
               const std::vector<Substitution>& substitutions) const;
    /// What one appender throws does not keep the message from the next.
    void WriteMessageToAppenders(const LogMessage& message) const;

private:
    struct Route {
        std::atomic<std::uint32_t> Appenders = 0;
        std::atomic<bool> UseStackTrace = false;
    };

    const Route* FindRoute(LogLevel level) const;

    std::string _name;
    KLoggerDispatcherBase& _dispatcher;
    std::array<Route, LogLevelCount> _routes;
};

}  // namespace Korvane::Core::KLogger
