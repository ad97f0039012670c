/*
 * Carries a message from a logging call to the appenders. ConfigureAppenders stores for each level
 * a mask of appenders and whether any wants a stack trace; DoLog uses these to build a message and
 * hands it to the dispatcher; WriteMessageToAppenders turns the mask back into appenders and
 * writes to them. A configuration change reaches a logger's routes when ConfigureAppenders runs
 * again.
 */
#include "core/logging/Logger.h"

#include <algorithm>
#include <memory>

#include "base/Clock.h"
#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/logging/AppenderBase.h"
#include "core/logging/Config.h"
#include "core/logging/KLoggerDispatcher.h"
#include "core/logging/KLoggerReflectionHelper.h"
#include "core/logging/Substitution.h"
#include "core/util/StackTrace.h"

namespace Korvane::Core::KLogger {
namespace {

/// Marks this thread as being inside the message path.
struct ReentrancyGuard {
    ReentrancyGuard() { IsSet = true; }
    // The flag is cleared unconditionally, so guards must not nest; DoLog tests it before making
    // one.
    ~ReentrancyGuard() { IsSet = false; }

    // One flag for each thread: logging on one thread doesn't silence another.
    static inline thread_local bool IsSet = false;
};

std::vector<std::shared_ptr<IAppender>> AppendersOf(std::uint32_t mask) {
    std::vector<std::shared_ptr<IAppender>> appenders;
    // Bit n stands for index n, so mask 5 gives the appenders at 0 and 2. Indexes that no longer
    // have an appender are skipped, and the returned pointers keep the others alive.
    for (int index = 0; mask != 0; ++index, mask >>= 1) {
        if (auto appender = mask & 1 ? Config::GetAppender(index) : nullptr) appenders.push_back(std::move(appender));
    }
    return appenders;
}

bool AnyUsesStackTrace(std::uint32_t mask, LogLevel level) {
    return std::ranges::any_of(AppendersOf(mask), [&](const auto& appender) {
        // An appender that implements only the plain interface cannot receive a stack trace, so it
        // never asks for one.
        const auto* full = dynamic_cast<const AppenderBase*>(appender.get());
        return full && full->UsesStackTrace() && full->UsesStackTraceForLevel(level);
    });
}

/// A malformed pattern stays as it is.
std::string FillPattern(const std::string& pattern, const std::vector<std::string>& texts) {
    try {
        return Base::FormatList(pattern, std::vector<Base::FormatArgument>(texts.begin(), texts.end()));
    } catch (const Base::FormatException&) {
        return pattern;
    }
}

/// An exception that has no place in the pattern becomes the message's own, or is noted if there is one already.
void Substitute(LogMessage& message, const std::vector<Substitution>& substitutions) {
    std::vector<std::string> texts;
    std::string notes;
    for (const Substitution& substitution : substitutions) {
        // The doubled braces are escapes, so for the second substitution this looks for "{1}".
        // Given "Failed {0}" with an id and an exception, the exception has no place and becomes
        // the message's own.
        const bool hasPlace = Base::Contains(message.Message, Base::Format("{{{0}}}", texts.size()));
        texts.push_back(substitution.ToString());
        if (!substitution.Error() || hasPlace) continue;
        if (message.Exception) {
            notes += "Detected exception in incorrectly formatted log:\n" + texts.back() + "\n";
        } else {
            message.Exception = substitution.Error();
        }
    }
    // Filling waits until the loop is done, since the searches above need the placeholders intact.
    message.Message = FillPattern(message.Message, texts);
    if (!notes.empty()) message.Message += "\n" + notes;
}

void Write(IAppender& appender, const LogMessage& message) {
    if (auto* full = dynamic_cast<AppenderBase*>(&appender)) {
        full->WriteMessage(message.Level, message.Name, message.Message, message.Exception, message.LogStackTrace,
                           message.TimeOccurred);
    } else {
        // A plain appender gets neither the stack trace nor the time.
        appender.WriteMessage(message.Level, message.Name, message.Message, message.Exception);
    }
}

std::unique_ptr<KLoggerDispatcherBase> ChooseDispatcher() {
    using namespace KLoggerReflectionHelper;
    if (auto dispatcher = TryResolve<KLoggerDispatcherBase>(EngineDispatcherName)) return dispatcher;
    return std::make_unique<KLoggerDispatcher>();
}

}  // namespace

Logger::Logger(std::string logName) : Logger(std::move(logName), KLoggerDispatcherInstance()) {}

Logger::Logger(std::string logName, KLoggerDispatcherBase& dispatcher)
    : _name(std::move(logName)), _dispatcher(dispatcher) {}

KLoggerDispatcherBase& Logger::KLoggerDispatcherInstance() {
    // Chosen once, on first use, and shared by the loggers that are not given a dispatcher of
    // their own.
    static const std::unique_ptr<KLoggerDispatcherBase> dispatcher = ChooseDispatcher();
    return *dispatcher;
}

void Logger::ProcessLoggedMessages() {
    KLoggerDispatcherInstance().ProcessLoggedMessages();
}

void Logger::ConfigureAppenders() {
    // Holding the pointer keeps this configuration alive, and the same for all levels, even if
    // another becomes current meanwhile.
    const std::shared_ptr<Config> config = Config::Current();
    for (const LogLevel level : Base::EnumValues<LogLevel>()) {
        Route& route = _routes[static_cast<std::size_t>(level)];
        route.Appenders = config->GetAppenders(_name, level);
        route.UseStackTrace = AnyUsesStackTrace(route.Appenders, level);
    }
}

std::uint32_t Logger::GetAppenders(LogLevel level) const {
    const Route* route = FindRoute(level);
    return route ? route->Appenders.load() : 0;
}

bool Logger::ShouldGenerateStackTrace(LogLevel level) const {
    const Route* route = FindRoute(level);
    return route && route->UseStackTrace;
}

void Logger::DoLog(LogLevel level, std::exception_ptr error, std::string message,
                   const std::vector<Substitution>& substitutions) const {
    // Turning a substitution into text may itself log; the flag drops such nested calls instead of
    // letting them recurse.
    if (ReentrancyGuard::IsSet || !IsEnabled(level) || message.empty()) return;
    const ReentrancyGuard guard;

    // The message holds a bare pointer to this logger, which must therefore outlive it.
    LogMessage logged{this, level, _name, std::move(message), std::move(error)};
    if (!substitutions.empty() && Base::Contains(logged.Message, "{")) Substitute(logged, substitutions);
    if (ShouldGenerateStackTrace(level)) logged.LogStackTrace = Util::CaptureStackTrace();
    // The time is taken here, so a wait in a dispatcher's queue does not shift it.
    logged.TimeOccurred = Base::Clock::UtcNow();
    _dispatcher.AddLogMessage(std::move(logged));
}

void Logger::WriteMessageToAppenders(const LogMessage& message) const {
    // The mask is read at the time of writing, so a route changed since the message was logged
    // already counts.
    for (const auto& appender : AppendersOf(GetAppenders(message.Level))) {
        // The try block sits inside the loop so that one failing appender doesn't keep the message
        // from the rest.
        try {
            Write(*appender, message);
        } catch (...) {
            // Logging never fails its caller.
        }
    }
}

const Logger::Route* Logger::FindRoute(LogLevel level) const {
    const auto index = static_cast<std::size_t>(level);
    // A value outside the enumeration has no route, and callers then report no appenders and no
    // stack trace. A negative one becomes a huge index and fails the same test.
    return index < _routes.size() ? &_routes[index] : nullptr;
}

}  // namespace Korvane::Core::KLogger
