#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "base/Owner.h"
#include "core/jobs/BatcherTypes.h"
#include "runtime/threading/SingleThreadDispatcher.h"
#include "tracking/queues/BatchFiles.h"
#include "tracking/queues/BatchIds.h"

namespace Korvane::Kdk::Services::Common {

/// The half of a file queue that knows only lines: it does all file work in order, off the main thread.
/// A folder has one queue at a time: a new one disposes the one before.
class FileLineQueue {
public:
    using Action = std::function<void()>;

    /// Runs off the main thread with the lines of one old file, and gives what the main thread is to do with them:
    /// each action in a frame of its own, so that a long file does not hold up the game.
    using Loader = std::function<std::vector<Action>(const std::deque<std::string>& lines)>;

    /// Runs on the main thread with the line for which there was no room.
    using DiskFullHandler = std::function<void(const std::string& line)>;

    /// With an empty `path` or `fileName` it fails a precondition and is disposed from the start.
    FileLineQueue(Core::Util::ThreadDispatcherBase& mainThreadDispatcher, const std::string& jobPath,
                  const std::filesystem::path& path, const std::string& fileName,
                  std::shared_ptr<const Core::Util::BatcherSettings> batcherSettings, DiskFullHandler onDiskFull);
    ~FileLineQueue();

    void Init(Loader loader);

    /// Reports the failed precondition before `Init` and after `Dispose`.
    bool CheckOpen() const;

    void Store(StoredLine line);
    int BeginBatch();
    void EndBatch(int batchId, std::vector<StoredLine> kept);

    int QueuedCount() const { return _queued; }
    bool IsDisposed() const { return _disposed; }

    /// Waits for the file work that is still queued.
    void Dispose();

private:
    static constexpr int MaxPendingActions = 1000;

    // These run on the executor.
    void Load(const Loader& loader, std::size_t maxLines);
    bool Append(std::span<const StoredLine> lines);
    void OnMainThread(Action action) const;

    /// The old files' jobs, given to the main thread a part at a time, file after file.
    struct Reload {
        struct File {
            std::filesystem::path Path;
            std::vector<Action> Parts;
        };
        std::vector<File> Files;
        std::size_t NextFile = 0;
        std::size_t NextPart = 0;
        std::int64_t FailedWritesBefore = 0;  // Belongs to the executor.
    };

    void Deliver(const std::shared_ptr<Reload>& reload);

    const Core::Util::DispatcherHandle _mainThread;
    const std::filesystem::path _folder;
    const std::shared_ptr<const Core::Util::BatcherSettings> _batcherSettings;
    const DiskFullHandler _onDiskFull;
    const Base::Owner _mainThreadActions;
    BatchIds _batchIds;
    bool _initialized = false;
    bool _disposed = false;
    std::atomic<int> _queued = 0;

    BatchFiles _files;  // Belongs to the executor.

    Core::Util::SingleThreadDispatcher _fileIODispatcher{MaxPendingActions};
};

}  // namespace Korvane::Kdk::Services::Common
