#pragma once

#include "core/logging/LoggerFactory.h"

namespace Korvane::Core::KLogger {

/// The logger of a type, which may be incomplete. Like those of `Logger`, its logging calls do nothing.
template <class T>
struct Log {
    static Logger& Instance() {
        static Logger& log = LoggerFactory::Instance().ForType<T>();
        return log;
    }

    static void Trace(const auto&...) {}
    static void Debug(const auto&...) {}
    static void Info(const auto&...) {}
    static void Warn(const auto&...) {}
    static void Error(const auto&...) {}
    static void LogLevel(KLogger::LogLevel, const auto&...) {}
    static void LogOnce(KLogger::LogLevel, const auto&...) {}
};

}  // namespace Korvane::Core::KLogger
