/*
 * Collects log records in memory and hands them to the file writer in batches. Log and the console
 * hook append under the buffer mutex; a save takes the whole buffer, writes it line by line and
 * then tells the listeners. A save is started by the timer, by Log once enough records wait, or by
 * Terminate.
 */
#include "game/foundation/logging/LoggingSystem.h"

#include <utility>

#include "base/Clock.h"
#include "base/ThreadPool.h"
#include "engine/host/Console.h"

namespace Skerrow::Systems::Logging {

std::shared_ptr<LoggingSystem> LoggingSystem::Start(LoggerConfig config) {
    const std::shared_ptr<LoggingSystem> system(new LoggingSystem(std::move(config)));
    // Scheduled here and not in the constructor, because weak_from_this gives an empty pointer
    // until a shared_ptr owns the object.
    if (system->_config.AutoSaveInterval > Base::TimeSpan::Zero()) system->ScheduleAutoSave();
    return system;
}

LoggingSystem::LoggingSystem(LoggerConfig config) : _config(std::move(config)), _writer(_config, _fileSystemSyncer) {}

void LoggingSystem::Log(std::string message, LogLevel level) {
    if (_config.EnableConsoleLogs) Engine::Console::Log(message);
    const int waiting = Append(std::move(message), level);
    // With a limit of 10, the thread that logs the tenth waiting record does the save itself.
    if (waiting >= _config.MaxEntryCount || _config.AutoSaveInterval == Base::TimeSpan::Zero()) ClearBuffer();
}

void LoggingSystem::EnableNativeLogs() {
    // The record waits for the next save: the console may be reporting a failure of the save that is under way.
    const auto onMessage = [weak = weak_from_this()](Engine::LogKind kind, const std::string& message) {
        if (kind != Engine::LogKind::Error && kind != Engine::LogKind::Exception) return;
        if (const auto self = weak.lock()) self->Append(message, LogLevel::Error);
    };
    std::call_once(_nativeLogsEnabled, [&] { _nativeLogs = Engine::Console::OnMessage().Subscribe(onMessage); });
}

void LoggingSystem::Terminate() {
    _autoSave.Cancel();
    ClearBuffer();
}

int LoggingSystem::Append(std::string message, LogLevel level) {
    LogMessage record{level, std::move(message), Base::Clock::Now().ToString("yyyyMMdd HH:mm:ss.fff")};
    const std::scoped_lock lock(_bufferMutex);
    _currentMessages.push_back(std::move(record));
    return static_cast<int>(_currentMessages.size());
}

std::vector<LogMessage> LoggingSystem::TakeBatch() {
    const std::scoped_lock lock(_bufferMutex);
    return std::exchange(_currentMessages, {});
}

void LoggingSystem::ClearBuffer() {
    std::vector<std::string> lines;
    {
        // Taken before the buffer mutex, which TakeBatch holds only for the swap, so other threads
        // can go on appending during the file writes.
        const std::scoped_lock lock(_saveMutex);
        for (const LogMessage& record : TakeBatch()) _writer.WriteToFile(lines.emplace_back(record.ToString()));
    }
    // Raised after the save mutex is released, so a listener that logs and thereby starts a save
    // does not lock it twice on one thread.
    for (const std::string& line : lines) LogListener.RaiseSafely(line);
}

void LoggingSystem::ScheduleAutoSave() {
    const Base::Task<> delay = Base::ThreadPool::Delay(_config.AutoSaveInterval, _autoSave.Token());
    // The weak pointer lets a pending delay outlive the system without keeping it alive.
    delay.OnComplete([weak = weak_from_this()](const Base::Task<>& waited) {
        const auto self = weak.lock();
        if (!self || !waited.IsSucceeded()) return;
        self->ClearBuffer();
        self->ScheduleAutoSave();
    });
}

}  // namespace Skerrow::Systems::Logging
