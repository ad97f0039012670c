#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/Files.h"
#include "tracking/queues/IBatchedJobStorage.h"

namespace Korvane::Kdk::Services::Common {

/// The files of one queue, one for each batch. It is used from one thread at a time, and never throws.
class BatchFiles {
public:
    enum class WriteOutcome { Written, Failed, DiskFull };

    /// A file that is longer, or anything in a file's place that is no file, is set aside unread like a damaged one.
    static constexpr std::size_t MaxFileBytes = std::size_t{16} << 20;

    BatchFiles(std::filesystem::path folder, std::string fileName);

    /// Renames the files of earlier runs so that no batch can open them, and lists them, oldest first.
    std::vector<std::filesystem::path> SetAsideOldFiles() const;

    /// The last `limit` whole lines; none if the file cannot be read, or is too long.
    static std::optional<std::deque<std::string>> ReadLines(const std::filesystem::path& file, std::size_t limit);

    /// Makes the batch the current one. Whatever its file still holds stays in it. A file of an earlier run that cannot
    /// be set aside is neither written to nor deleted, so its batch is disabled.
    void Open(int batchId);

    /// All of the lines or none. After a failure the batch takes no more; a full disk is told only once.
    WriteOutcome Append(std::span<const StoredLine> lines);

    /// How many times `Append` has not written.
    std::int64_t FailedWrites() const { return _failedWrites; }

    void Delete(int batchId) const;
    static void Delete(const std::filesystem::path& file);

    /// Leaves no empty file or folder behind.
    void Close();

private:
    std::filesystem::path PathOf(int batchId) const;
    std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) const;
    bool Claim(int batchId);
    void Write(std::span<const StoredLine> lines);

    const std::filesystem::path _folder;
    const std::string _fileName;
    std::set<int> _claimedBatches;  // Those whose files hold nothing but what this run wrote.
    std::optional<std::filesystem::path> _openedPath;
    std::optional<Base::OutputFile> _file;  // None while the batch is disabled.
    std::uintmax_t _size = 0;
    bool _hasUntoldFullDisk = false;
    std::int64_t _failedWrites = 0;
};

}  // namespace Korvane::Kdk::Services::Common
