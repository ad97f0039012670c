#pragma once

#include <utility>

#include "tracking/queues/FileLineQueue.h"
#include "tracking/queues/IBatchedJobStorage.h"
#include "tracking/queues/IJobSerializer.h"

namespace Korvane::Kdk::Services::Common {

/// Keeps jobs in `path`/`jobPath`, a line for each job and a file for each batch, so that they outlast the process.
/// It must be destroyed before the thread pool stops.
template <class TJob>
class FileJobStorage : public virtual IBatchedJobStorage<TJob> {
public:
    FileJobStorage(Core::Util::ThreadDispatcherBase& mainThreadDispatcher, const std::string& jobPath,
                   const std::filesystem::path& path, const std::string& fileName,
                   std::shared_ptr<const Core::Util::BatcherSettings> batcherSettings,
                   std::shared_ptr<const IJobSerializer<TJob>> serializer)
        : _serializer(std::move(serializer)),
          _queue(mainThreadDispatcher, jobPath, path, fileName, std::move(batcherSettings),
                 [this](const std::string& line) { ReportFullDisk(line); }) {}

    void Init() override {
        _queue.Init([this](const std::deque<std::string>& lines) { return Parse(lines); });
    }

    /// The job is serialized at once, so it may change afterwards.
    StoredLine Store(const TJob& job) override {
        if (!_queue.CheckOpen()) return nullptr;
        const StoredLine line = _serializer->WriteLine(job);
        if (line) _queue.Store(line);
        return line;
    }

    int BeginBatch() override { return _queue.BeginBatch(); }
    void EndBatch(int batchId, std::vector<StoredLine> kept = {}) override {
        _queue.EndBatch(batchId, std::move(kept));
    }

    /// The jobs that have been stored but are not yet written.
    int QueuedCount() const { return _queue.QueuedCount(); }

    bool IsDisposed() const override { return _queue.IsDisposed(); }
    void Dispose() override { _queue.Dispose(); }

private:
    /// Few enough that storing them again takes a small part of a frame.
    static constexpr std::size_t JobsPerFrame = 500;

    std::vector<FileLineQueue::Action> Parse(const std::deque<std::string>& lines) {
        std::vector<FileLineQueue::Action> parts;
        std::vector<TJob> jobs;
        const auto raise = [this, &parts, &jobs] {
            parts.push_back([this, jobs = std::exchange(jobs, {})] {
                for (const TJob& job : jobs) this->OnJobLoaded.RaiseSafely({job});
            });
        };
        for (const std::string& line : lines) {
            if (std::optional<TJob> job = _serializer->ReadLine(line)) jobs.push_back(std::move(*job));
            if (jobs.size() == JobsPerFrame) raise();
        }
        if (!jobs.empty() || parts.empty()) raise();
        return parts;
    }

    void ReportFullDisk(const std::string& line) {
        if (std::optional<TJob> job = _serializer->ReadLine(line))
            this->OnInsufficientJobStorage.RaiseSafely({std::move(*job)});
    }

    const std::shared_ptr<const IJobSerializer<TJob>> _serializer;
    FileLineQueue _queue;  // Last, so that its file work ends before anything that it uses.
};

}  // namespace Korvane::Kdk::Services::Common
