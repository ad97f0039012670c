/*
 * Declares two sinks that implement the full form of WriteMessage; the short form inherited from
 * AppenderBase forwards to it with the current time and no stack trace.
 */
#pragma once

#include "core/logging/AppenderBase.h"

namespace Korvane::Core::KLogger {

/// Writes lines to standard output.
class ConsoleAppender : public AppenderBase {
public:
    using AppenderBase::WriteMessage;
    // Declaring this overload would hide the inherited short form without the using declaration
    // above.
    void WriteMessage(LogLevel level, const std::string& name, const std::string& message, std::exception_ptr error,
                      const std::optional<std::string>& stackTrace, Base::DateTime timeOccurred) override;
};

/// Writes to the engine's console, in local time.
class EngineConsoleAppender final : public AppenderBase {
public:
    using AppenderBase::WriteMessage;
    void WriteMessage(LogLevel level, const std::string& name, const std::string& message, std::exception_ptr error,
                      const std::optional<std::string>& stackTrace, Base::DateTime timeOccurred) override;
};

}  // namespace Korvane::Core::KLogger
