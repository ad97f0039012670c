/*
 * Turns an engine console message into a call on a logger, mapping its kind to a level and joining
 * text and stack trace with a newline. The constructors delegate to the one that takes a shared
 * logger.
 */
#include "core/logging/LogCallbackForwarder.h"

#include "base/Text.h"
#include "core/util/StringUtil.h"

namespace Korvane::Core::EngineUtil {
namespace {

KLogger::LogLevel LevelOf(Engine::LogKind kind) {
    switch (kind) {
        case Engine::LogKind::Log: return KLogger::LogLevel::Info;
        case Engine::LogKind::Warning: return KLogger::LogLevel::Warn;
        // Any kind other than Log and Warning counts as an error.
        default: return KLogger::LogLevel::Error;
    }
}

}  // namespace

LogCallbackForwarder::LogCallbackForwarder()
    : LogCallbackForwarder(Util::StringUtil::FullName<LogCallbackForwarder>(), true) {}

LogCallbackForwarder::LogCallbackForwarder(std::string logName, bool preventRecursion)
    : LogCallbackForwarder(std::make_shared<KLogger::Logger>(std::move(logName)), preventRecursion) {}

LogCallbackForwarder::LogCallbackForwarder(std::shared_ptr<const KLogger::Logger> logger, bool preventRecursion)
    : _logger(std::move(logger)), _preventRecursion(preventRecursion) {}

void LogCallbackForwarder::Handler(std::string_view condition, std::string_view stackTrace,
                                   Engine::LogKind type) const {
    // Without this check, an appender that writes to the engine's console could have its own
    // output handed back here.
    if (_preventRecursion && ContainsRecursion(stackTrace)) return;
    _logger->Log(LevelOf(type), "{0}\n{1}", condition, stackTrace);
}

bool LogCallbackForwarder::ContainsRecursion(std::string_view stackTrace) {
    // Plain substrings suffice: a trace through EngineConsoleAppender contains "ConsoleAppender".
    // An empty trace never counts as recursion.
    return Base::Contains(stackTrace, "ConsoleAppender") || Base::Contains(stackTrace, "KLogger") ||
           Base::Contains(stackTrace, "LogCallbackForwarder");
}

}  // namespace Korvane::Core::EngineUtil
