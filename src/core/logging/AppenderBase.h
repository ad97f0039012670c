#pragma once

#include <optional>
#include <string>

#include "base/Clock.h"
#include "core/logging/IAppender.h"

namespace Korvane::Core::KLogger {

/// An appender that is also told when a message was logged and, if it asks, from where.
class AppenderBase : public IAppender {
public:
    void WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                      std::exception_ptr error) override {
        WriteMessage(level, name, message, std::move(error), std::nullopt, Base::Clock::UtcNow());
    }

    virtual void WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                              std::exception_ptr error, const std::optional<std::string>& stackTrace,
                              Base::DateTime timeOccurred) = 0;

    virtual bool UsesStackTrace() const { return false; }
    virtual bool UsesStackTraceForLevel(LogLevel) const { return false; }
};

}  // namespace Korvane::Core::KLogger
