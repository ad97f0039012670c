#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/Event.h"

namespace Engine {

enum class LogKind { Error, Assert, Warning, Log, Exception };

/// The engine's own log, written to standard error. It needs no host, and any thread may write to it.
class Console {
public:
    static void Log(std::string_view message) { Write(LogKind::Log, message); }
    static void Warning(std::string_view message) { Write(LogKind::Warning, message); }
    static void Error(std::string_view message) { Write(LogKind::Error, message); }
    static void Exception(std::exception_ptr error);
    static void Write(LogKind kind, std::string_view message);

    /// Raised on the writing thread, except for what its own handlers write.
    static Base::Event<LogKind, const std::string&>& OnMessage();

    /// Stops or resumes the output of logs and warnings; errors are always written. `OnMessage` is raised either way.
    static void SetMuted(bool muted);
};

/// Runs the callback and logs what it throws, so that one fault does not end the frame.
template <class Callback>
void LogFaults(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Console::Exception(std::current_exception());
    }
}

}  // namespace Engine
