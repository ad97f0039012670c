#include "tracking/queues/FileLineQueue.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "core/results/MultiPreconditions.h"

namespace Korvane::Kdk::Services::Common {

namespace {

namespace Preconditions = Core::ErrorHandling::Preconditions;

/// The queue that owns each folder.
struct Registry {
    static Registry& Instance() {
        static Registry registry;
        return registry;
    }

    FileLineQueue* OwnerOf(const std::filesystem::path& folder) {
        const std::lock_guard lock(Mutex);
        const auto found = Queues.find(folder);
        return found == Queues.end() ? nullptr : found->second;
    }

    void SetOwner(const std::filesystem::path& folder, FileLineQueue* queue) {
        const std::lock_guard lock(Mutex);
        Queues[folder] = queue;
    }

    std::mutex Mutex;
    std::map<std::filesystem::path, FileLineQueue*> Queues;
};

}  // namespace

FileLineQueue::FileLineQueue(Core::Util::ThreadDispatcherBase& mainThreadDispatcher, const std::string& jobPath,
                             const std::filesystem::path& path, const std::string& fileName,
                             std::shared_ptr<const Core::Util::BatcherSettings> batcherSettings,
                             DiskFullHandler onDiskFull)
    : _mainThread(mainThreadDispatcher.Handle()),
      _folder((path / jobPath).lexically_normal()),
      _batcherSettings(std::move(batcherSettings)),
      _onDiskFull(std::move(onDiskFull)),
      _files(_folder, fileName) {
    Core::ErrorHandling::MultiPreconditions checks;
    checks.False(path.empty(), "!string.IsNullOrEmpty(path)");
    checks.False(fileName.empty(), "!string.IsNullOrEmpty(fileName)");
    checks.NotNull(_batcherSettings, "batcherSettings");
    _disposed = !checks;
    if (_disposed) return;

    if (FileLineQueue* earlier = Registry::Instance().OwnerOf(_folder)) earlier->Dispose();
    Registry::Instance().SetOwner(_folder, this);
}

FileLineQueue::~FileLineQueue() {
    Dispose();
}

void FileLineQueue::Init(Loader loader) {
    if (!Preconditions::True(!_initialized && !_disposed, "!initialized && !disposed")) return;
    _initialized = true;
    const std::size_t maxLines = std::max(_batcherSettings->MaxQueuedJobs, 1);
    _fileIODispatcher.Invoke([this, loader = std::move(loader), maxLines] { Load(loader, maxLines); });
}

bool FileLineQueue::CheckOpen() const {
    return Preconditions::True(_initialized && !_disposed, "initialized && !disposed");
}

void FileLineQueue::Store(StoredLine line) {
    ++_queued;
    _fileIODispatcher.Invoke([this, line = std::move(line)] {
        Append({&line, 1});
        --_queued;
    });
}

int FileLineQueue::BeginBatch() {
    if (!CheckOpen()) return 0;
    const int closed = _batchIds.Begin(_batcherSettings->MaxConcurrentBatches);
    _fileIODispatcher.Invoke([this, next = _batchIds.Current()] { _files.Open(next); });
    return closed;
}

void FileLineQueue::EndBatch(int batchId, std::vector<StoredLine> kept) {
    if (!CheckOpen() || !_batchIds.End(batchId)) return;
    _fileIODispatcher.Invoke([this, batchId, kept = std::move(kept)] {
        if (kept.empty() || Append(kept)) _files.Delete(batchId);
    });
}

void FileLineQueue::Dispose() {
    if (std::exchange(_disposed, true)) return;
    _fileIODispatcher.Invoke([this] { _files.Close(); });
    _fileIODispatcher.Dispose();
    Registry::Instance().SetOwner(_folder, nullptr);
}

void FileLineQueue::Load(const Loader& loader, std::size_t maxLines) {
    const std::vector<std::filesystem::path> oldFiles = _files.SetAsideOldFiles();
    _files.Open(0);
    auto reload = std::make_shared<Reload>();
    for (const std::filesystem::path& file : oldFiles) {
        const auto lines = BatchFiles::ReadLines(file, maxLines);
        if (!lines) continue;
        std::vector<Action> parts = loader(*lines);
        if (parts.empty()) parts.emplace_back([] {});
        reload->Files.push_back({file, std::move(parts)});
    }
    if (!reload->Files.empty()) OnMainThread([this, reload] { Deliver(reload); });
}

bool FileLineQueue::Append(std::span<const StoredLine> lines) {
    const BatchFiles::WriteOutcome outcome = _files.Append(lines);
    if (outcome == BatchFiles::WriteOutcome::DiskFull)
        OnMainThread([this, line = lines.front()] { _onDiskFull(*line); });
    return outcome == BatchFiles::WriteOutcome::Written;
}

void FileLineQueue::OnMainThread(Action action) const {
    _mainThread.Invoke(_mainThreadActions.Guard(std::move(action)));
}

void FileLineQueue::Deliver(const std::shared_ptr<Reload>& reload) {
    // What the handlers store is written between a file's first part and the end of its last; the old file goes only
    // if all of that succeeds. A disposed queue stores nothing more, and its owner is told at once of what is left.
    for (;;) {
        const Reload::File& file = reload->Files[reload->NextFile];
        if (reload->NextPart == 0 && !_disposed) {
            _fileIODispatcher.Invoke([this, reload] { reload->FailedWritesBefore = _files.FailedWrites(); });
        }
        file.Parts[reload->NextPart]();
        if (++reload->NextPart == file.Parts.size()) {
            if (!_disposed) {
                _fileIODispatcher.Invoke([this, reload, path = file.Path] {
                    if (_files.FailedWrites() == reload->FailedWritesBefore) BatchFiles::Delete(path);
                });
            }
            ++reload->NextFile;
            reload->NextPart = 0;
        }
        if (reload->NextFile == reload->Files.size()) return;
        if (!_disposed) {
            // Sent back from the executor, after what this part stored, so that it arrives in a later frame.
            return _fileIODispatcher.Invoke([this, reload] { OnMainThread([this, reload] { Deliver(reload); }); });
        }
    }
}

}  // namespace Korvane::Kdk::Services::Common
