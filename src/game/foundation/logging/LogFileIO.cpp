/*
 * A message becomes one line in the open log file, which WriteToFile gives up for a new one when
 * it is too large or too old. GenerateLogFile opens the next file under a name made from the time,
 * and then prunes the folder. WriteToFile and ReadLogs hold _mutex while they work, and the
 * private methods count on that, so none of them may lock it again. Attempt catches what a file
 * step throws and reports it on the console.
 */
#include "game/foundation/logging/LogFileIO.h"

#include <algorithm>
#include <exception>

#include "base/Exception.h"
#include "base/Format.h"
#include "engine/host/Console.h"

namespace Skerrow::Systems::Logging {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view CheckFailed = "Error occured while checking a log file: {0}";

/// Reports on the console what the step throws, and says whether it ran to its end.
template <class Step>
bool Attempt(std::string_view failurePattern, Step step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        Engine::Console::Error(Base::Format(failurePattern, Base::Describe(std::current_exception())));
        return false;
    }
}

}  // namespace

LogFileIO::LogFileIO(LoggerConfig config, IFileSystemSyncer& fileSystemSyncer)
    : _config(std::move(config)), _fileSystemSyncer(fileSystemSyncer) {
    GenerateLogFile();
}

bool LogFileIO::WriteToFile(const std::string& message) {
    if (message.empty()) return false;
    const std::scoped_lock lock(_mutex);
    if (!_logFile || IsRotationDue()) GenerateLogFile();
    // Opening may have failed both now and in the constructor; the next call tries again.
    if (!_logFile) return false;
    return Attempt("Cannot flush streamWriter: {0}", [&] {
        const std::string line = message + '\n';
        _logFile->Write(line);
        _currentLogFileSize += line.size();
        _fileSystemSyncer.Sync();
    });
}

std::string LogFileIO::ReadLogs() {
    const std::scoped_lock lock(_mutex);
    std::string text;
    const bool wasRead = Attempt("Cannot read stream: {0}", [&] {
        for (const fs::path& file : FilesOldestFirst()) text += Base::ReadFile(file).value_or("");
    });
    return wasRead ? text : "";
}

bool LogFileIO::IsRotationDue() const {
    // A threshold of 0 turns off rotation by size as well as by age.
    if (_config.RotationThreshold == 0) return false;
    const Base::TimeSpan age = _config.TimeProvider->GetTime() - _currentLogFileDate;
    // The size is checked before a write, so a file may pass the limit by its last line: with a
    // limit of 100 and 90 bytes written, 20 more and the line break make 111, and the next call
    // rotates.
    return _currentLogFileSize >= _config.MaxFileSize || age.Days() >= 1;
}

void LogFileIO::GenerateLogFile() {
    // A file that fills within a millisecond must still be followed by one with a later name.
    const Base::DateTime date =
        std::max(_config.TimeProvider->GetTime(), _currentLogFileDate + Base::TimeSpan::FromMilliseconds(1));
    const fs::path path = _config.Path / (_config.LogPrefix + date.ToString(LogFileNameDateFormat) + ".log");

    // The old file is given up only once the new one is open, so a failure here loses no line.
    Attempt("Cannot create streamWriter: {0}", [&] {
        Base::OutputFile file(path, Base::OutputFile::Mode::Append);
        // Appending may have opened a file that already holds text, so its size is asked for and
        // not taken as 0.
        _currentLogFileSize = fs::file_size(path);
        _currentLogFileDate = date;
        _logFile = std::move(file);
    });
    Attempt(CheckFailed, [this] { RemoveLogsExceedingSizeOrTimeLimit(); });
    _fileSystemSyncer.Sync();
}

void LogFileIO::RemoveLogsExceedingSizeOrTimeLimit() {
    std::vector<fs::path> files = FilesOldestFirst();
    std::ranges::reverse(files);

    int count = 0;
    std::uintmax_t totalSize = 0;
    for (const fs::path& file : files) {
        // The newest files come first and use up the allowance, and the file that reaches it goes
        // too: with a total limit of 100 and sizes 60, 50 and 10, only the 60 stays.
        const bool isOverLimit = ++count > _config.MaxArchiveFiles || totalSize >= _config.MaxTotalLogSize;
        // Each file has its own attempt, so one whose name holds no date does not stop the others
        // from being pruned.
        Attempt(CheckFailed, [&] {
            if (isOverLimit || IsTooOld(file)) return Delete(file);
            totalSize += fs::file_size(file);
            if (totalSize >= _config.MaxTotalLogSize) Delete(file);
        });
    }
}

bool LogFileIO::IsTooOld(const fs::path& file) const {
    const std::string name = file.filename().string();
    const std::string stamp = name.substr(_config.LogPrefix.size(), LogFileNameDateFormat.size());
    const auto created = Base::DateTime::Parse(stamp, LogFileNameDateFormat, Base::DateTimeKind::Utc);
    if (!created) throw Base::FormatException("There is no date in the name " + name);
    const Base::TimeSpan age = _config.TimeProvider->GetTime() - *created;
    // The threshold is also the age in days at which a file goes; 0 keeps files of any age.
    return _config.RotationThreshold > 0 && age.Days() >= _config.RotationThreshold;
}

void LogFileIO::Delete(const fs::path& file) {
    // After the clock was set back, the open file is no longer the newest by name.
    if (_logFile && file == _logFile->Path()) return;
    if (fs::remove(file)) _fileSystemSyncer.Sync();
}

std::vector<fs::path> LogFileIO::FilesOldestFirst() const {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(_config.Path)) {
        const bool isLog = entry.is_regular_file() && entry.path().filename().string().starts_with(_config.LogPrefix);
        if (isLog) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace Skerrow::Systems::Logging
