#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/logging/Logger.h"
#include "engine/host/Console.h"

namespace Korvane::Core::EngineUtil {

/// Passes the engine's console messages to a logger, whose logging calls in turn do nothing.
class LogCallbackForwarder {
public:
    LogCallbackForwarder();
    LogCallbackForwarder(std::string logName, bool preventRecursion);
    LogCallbackForwarder(std::shared_ptr<const KLogger::Logger> logger, bool preventRecursion);

    const KLogger::Logger& Logger() const { return *_logger; }

    void Handler(std::string_view condition, std::string_view stackTrace, Engine::LogKind type) const;

    /// Whether the message came out of the logging library itself.
    static bool ContainsRecursion(std::string_view stackTrace);

private:
    std::shared_ptr<const KLogger::Logger> _logger;
    bool _preventRecursion;
};

}  // namespace Korvane::Core::EngineUtil
