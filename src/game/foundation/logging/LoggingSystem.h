#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/Cancellation.h"
#include "base/Event.h"
#include "game/foundation/logging/LogFileIO.h"
#include "game/foundation/logging/LogMessage.h"

namespace Skerrow::Systems::Logging {

/// Buffers records and saves them in batches: periodically on the pool, and at once when enough are waiting.
/// It is safe from any thread.
class LoggingSystem : public std::enable_shared_from_this<LoggingSystem> {
public:
    /// Opens a log file and starts the save loop.
    static std::shared_ptr<LoggingSystem> Start(LoggerConfig config);

    /// Gets each saved line, on the thread that saved it.
    Base::Event<const std::string&> LogListener;

    const LoggerConfig& Config() const { return _config; }

    void Log(std::string message, LogLevel level);
    /// Saves the records that are waiting.
    void ClearBuffer();
    /// What has been saved so far.
    std::string ReadLogs() { return _writer.ReadLogs(); }

    /// From now on, the errors on the engine's console are logged too.
    void EnableNativeLogs();

    /// Ends the save loop and saves what is waiting.
    void Terminate();

private:
    explicit LoggingSystem(LoggerConfig config);

    /// Gives the number of records that are now waiting.
    int Append(std::string message, LogLevel level);
    std::vector<LogMessage> TakeBatch();
    void ScheduleAutoSave();

    const LoggerConfig _config;
    EmptyFileSystemSyncer _fileSystemSyncer;
    LogFileIO _writer;
    Base::CancellationSource _autoSave;

    std::mutex _bufferMutex;
    std::vector<LogMessage> _currentMessages;
    /// Held from taking a batch to writing its last line, which keeps the batches in order.
    std::mutex _saveMutex;

    std::once_flag _nativeLogsEnabled;
    Base::Subscription _nativeLogs;
};

}  // namespace Skerrow::Systems::Logging
