#pragma once

#include "core/logging/LogMessage.h"

namespace Korvane::Core::KLogger {

/// Stands between the loggers and their appenders.
class KLoggerDispatcherBase {
public:
    virtual ~KLoggerDispatcherBase() = default;

    virtual void AddLogMessage(LogMessage message) = 0;
    virtual void ProcessLoggedMessages() = 0;
};

/// The dispatcher outside the engine. The library's logging is switched off, so it drops what it is given.
class KLoggerDispatcher final : public KLoggerDispatcherBase {
public:
    void AddLogMessage(LogMessage) override {}
    void ProcessLoggedMessages() override {}
};

/// The dispatcher inside the engine, which drops its messages likewise.
class EngineKLoggerDispatcher final : public KLoggerDispatcherBase {
public:
    void AddLogMessage(LogMessage) override {}
    void ProcessLoggedMessages() override {}
};

}  // namespace Korvane::Core::KLogger
