#include "engine/host/Console.h"

#include <atomic>
#include <cstdio>
#include <utility>

#include "base/Exception.h"

namespace Engine {
namespace {

std::atomic<bool> isMuted = false;
thread_local bool isTellingHandlers = false;

// What a safely raised event drops goes to this log. A handler of `OnMessage` that throws is reported here too, but
// does not hear of it again.
[[maybe_unused]] const bool takesDroppedErrors = (Base::SetDroppedErrorLog(&Console::Exception), true);

const char* PrefixOf(LogKind kind) {
    switch (kind) {
        case LogKind::Log: return "";
        case LogKind::Warning: return "warning: ";
        default: return "error: ";
    }
}

}  // namespace

void Console::Exception(std::exception_ptr error) {
    Write(LogKind::Exception, Base::Describe(error));
}

void Console::Write(LogKind kind, std::string_view message) {
    const std::string text(message);
    if (!isMuted || kind == LogKind::Error || kind == LogKind::Exception || kind == LogKind::Assert)
        std::fprintf(stderr, "%s%s\n", PrefixOf(kind), text.c_str());
    if (std::exchange(isTellingHandlers, true)) return;
    OnMessage().RaiseSafely(kind, text);
    isTellingHandlers = false;
}

Base::Event<LogKind, const std::string&>& Console::OnMessage() {
    static Base::Event<LogKind, const std::string&> event;
    return event;
}

void Console::SetMuted(bool muted) {
    isMuted = muted;
}

}  // namespace Engine
