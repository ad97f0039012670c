/*
 * The functions here forward to one shared LoggingSystem, which is there from Initialize to
 * Shutdown; outside that span messages are dropped and ReadLogs gives an empty text. Each call
 * takes its own shared_ptr from Running and works on it after runningMutex is released, so a slow
 * call holds up no other on that lock.
 */
#include "game/foundation/logging/Logger.h"

#include <memory>
#include <mutex>

#include "engine/host/Console.h"
#include "engine/host/Host.h"
#include "game/foundation/logging/LoggingSystem.h"

namespace Skerrow::Systems::Logging::Logger {

namespace {

/// What exists between Initialize and Shutdown. A call holds on to it, so a shutdown never pulls it away.
struct RunningLogger {
    std::shared_ptr<LoggingSystem> System;
    // The listeners belong to this run: after a shutdown and a new Initialize they must subscribe
    // again.
    Base::Event<const std::string&> OnLogInfo;
};

std::mutex runningMutex;
std::shared_ptr<RunningLogger> running;

std::shared_ptr<RunningLogger> Running() {
    const std::scoped_lock lock(runningMutex);
    return running;
}

std::shared_ptr<RunningLogger> Replace(std::shared_ptr<RunningLogger> logger) {
    const std::scoped_lock lock(runningMutex);
    // After the swap the parameter holds the previous logger, which goes back to the caller, so it
    // is not destroyed under the lock.
    running.swap(logger);
    return logger;
}

}  // namespace

void Initialize() {
    if (Running()) return;
    auto logger = std::make_shared<RunningLogger>();
    logger->System = LoggingSystem::Start({.Path = Engine::Host::Current().DataPath(),
                                           .LogPrefix = "skerrow-",
                                           .RotationThreshold = 7,
                                           .AutoSaveInterval = Base::TimeSpan::FromSeconds(1),
                                           .MaxArchiveFiles = 100});
    Replace(std::move(logger));
}

void Shutdown() {
    // Of two shutdowns at once only one receives the logger, so Terminate is called once for it.
    if (const auto logger = Replace(nullptr)) logger->System->Terminate();
}

void Info(const std::string& message) {
    const auto logger = Running();
    if (!logger) return;
    logger->System->Log(message, LogLevel::Info);
    // The lock on runningMutex is long released here, so a listener may call this logger too.
    logger->OnLogInfo.Raise(message);
}

void Warn(const std::string& message) {
    if (const auto logger = Running()) logger->System->Log(message, LogLevel::Warn);
}

void Error(const std::string& message) {
    if (const auto logger = Running()) logger->System->Log(message, LogLevel::Error);
}

void Debug(const std::string& message) {
    const auto logger = Running();
    // This goes to the console alone and is not handed to the system's Log.
    if (logger && logger->System->Config().EnableConsoleLogs) Engine::Console::Log(message);
}

void Flush() {
    if (const auto logger = Running()) logger->System->ClearBuffer();
}

std::string ReadLogs() {
    const auto logger = Running();
    return logger ? logger->System->ReadLogs() : "";
}

Base::Subscription SubscribeToInfoLog(std::function<void(const std::string&)> logAction) {
    const auto logger = Running();
    return logger ? logger->OnLogInfo.Subscribe(std::move(logAction)) : Base::Subscription();
}

}  // namespace Skerrow::Systems::Logging::Logger
