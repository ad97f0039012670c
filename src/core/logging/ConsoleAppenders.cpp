/*
 * Formats a log message as a timestamp, logger name, upper-case level and text, and sends it to
 * standard output or to the engine's console. Both sinks ignore the stack trace they are handed
 * and differ in how they show time and exceptions.
 */
#include "core/logging/ConsoleAppenders.h"

#include <iostream>

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/host/Console.h"

namespace Korvane::Core::KLogger {
namespace {

std::string LevelIndicator(LogLevel level) {
    return Base::ToUpper(Base::EnumName(level));
}

Engine::LogKind KindOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warn: return Engine::LogKind::Warning;
        case LogLevel::Error: return Engine::LogKind::Error;
        // The engine has no finer kinds here, so Trace, Debug and Info all become plain log
        // entries.
        default: return Engine::LogKind::Log;
    }
}

}  // namespace

void ConsoleAppender::WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                                   std::exception_ptr error, const std::optional<std::string>&,
                                   Base::DateTime timeOccurred) {
    std::string line =
        Base::Format("{0:yyyy-MM-dd HH:mm:sszzz} [{1}] {2}: {3}", timeOccurred, name, LevelIndicator(level), message);
    // The exception's type and message join the same string, so text and error go out in one
    // insertion.
    if (error) line += "\n  Exception: " + Base::QualifiedTypeNameOf(error) + ": " + Base::MessageOf(error) + "\n";
    std::cout << line + "\n" << std::flush;
}

void EngineConsoleAppender::WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                                         std::exception_ptr error, const std::optional<std::string>&,
                                         Base::DateTime timeOccurred) {
    // The time is converted to local here, whereas the standard output sink prints it as given.
    std::string line = Base::Format("{0:yyyy-MM-dd HH:mm:ss.fffffffzzz} [{1}] {2}: {3}", timeOccurred.ToLocalTime(),
                                    name, LevelIndicator(level), message);
    if (error) line += " - with exception:";
    Engine::Console::Write(KindOf(level), line);
    // The exception follows as an entry of its own, after the line that announces it.
    if (error) Engine::Console::Exception(error);
}

}  // namespace Korvane::Core::KLogger
