#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "game/foundation/logging/LoggerConfig.h"

namespace Skerrow::Systems::Logging {

/// Lets a platform commit the log folder after each change.
class IFileSystemSyncer {
public:
    virtual ~IFileSystemSyncer() = default;
    virtual void Sync() = 0;
};

/// For platforms whose file system needs no telling.
class EmptyFileSystemSyncer final : public IFileSystemSyncer {
public:
    void Sync() override {}
};

/// Writes, rotates, prunes and reads the log files. It is safe from any thread; failures go to the engine's console.
class LogFileIO {
public:
    /// It sorts as text, so the order of the names is the order of the files.
    static constexpr std::string_view LogFileNameDateFormat = "yyyyMMdd-HH.mm.ss.fff";

    /// Opens a new file and prunes the old ones.
    LogFileIO(LoggerConfig config, IFileSystemSyncer& fileSystemSyncer);

    /// Writes one line. False for an empty one, or when the write fails.
    bool WriteToFile(const std::string& message);

    /// The text of all files, oldest first; empty when one cannot be read.
    std::string ReadLogs();

private:
    bool IsRotationDue() const;
    void GenerateLogFile();
    void RemoveLogsExceedingSizeOrTimeLimit();
    bool IsTooOld(const std::filesystem::path& file) const;
    void Delete(const std::filesystem::path& file);
    std::vector<std::filesystem::path> FilesOldestFirst() const;

    const LoggerConfig _config;
    IFileSystemSyncer& _fileSystemSyncer;
    std::mutex _mutex;
    std::optional<Base::OutputFile> _logFile;
    Base::DateTime _currentLogFileDate;
    std::uintmax_t _currentLogFileSize = 0;
};

}  // namespace Skerrow::Systems::Logging
