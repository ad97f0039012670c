/*
 * Turns jobs into lines and back, and leaves the batches of lines to its base class. `Init` takes
 * out what earlier runs left and raises it job by job; a handler keeps a job by passing it to
 * `Store`, which appends it to the current batch. Two flags guard the order of calls: work is
 * accepted only between `Init` and `Dispose`.
 */
#pragma once

#include <utility>

#include "core/results/MultiPreconditions.h"
#include "tracking/queues/IJobSerializer.h"
#include "tracking/queues/PreferencesLineQueue.h"

namespace Korvane::Kdk::Services::Common {

/// Keeps jobs in the preferences, for where there is no file system. Everything runs at once on the caller's thread.
template <class TJob>
class PreferencesJobStorage : public virtual IBatchedJobStorage<TJob>, public PreferencesLineQueue {
public:
    PreferencesJobStorage(Core::Util::PreferencesBase& prefs,
                          std::shared_ptr<const Core::Util::BatcherSettings> batcherSettings, std::string prefsPrefix,
                          std::shared_ptr<const IJobSerializer<TJob>> serializer)
        : PreferencesLineQueue(prefs, std::move(batcherSettings), std::move(prefsPrefix)),
          _serializer(std::move(serializer)) {}
    ~PreferencesJobStorage() override { PreferencesJobStorage::Dispose(); }

    /// Refused while nobody would be given the jobs.
    void Init() override {
        Core::ErrorHandling::MultiPreconditions checks;
        checks.True(!_initialized && !_disposed, "!initialized && !disposed");
        checks.True(this->OnJobLoaded.HasHandlers(), "OnJobLoaded");
        if (!checks) return;

        // Set before the jobs are raised, since a handler that calls `Store` would otherwise be
        // refused.
        _initialized = true;
        // Saving halfway would leave only the jobs that have been stored again so far.
        const bool savePreferences = std::exchange(SavePreferences, false);
        // The old batches are already deleted when the first job is raised, so what handlers store
        // again cannot be deleted with them. Unreadable lines are dropped.
        for (const std::string& line : TakeAllLines()) {
            if (std::optional<TJob> job = _serializer->ReadLine(line)) this->OnJobLoaded.RaiseSafely({std::move(*job)});
        }
        SavePreferences = savePreferences;
        Save();
    }

    // The line is returned even when the preferences failed to take it, so the caller can still
    // carry it on in `kept`.
    StoredLine Store(const TJob& job) override {
        if (!CheckOpen("Store")) return nullptr;
        const StoredLine line = _serializer->WriteLine(job);
        if (line) Append(*line);
        return line;
    }

    int BeginBatch() override { return CheckOpen("BeginBatch") ? Begin() : 0; }

    // `kept` must hold no null line, because each one is dereferenced.
    void EndBatch(int batchId, std::vector<StoredLine> kept = {}) override {
        if (CheckOpen("EndBatch")) End(batchId, kept);
    }

    bool IsDisposed() const override { return _disposed; }

    // The flag is swapped first, so a second call, such as the destructor's, does not save again.
    void Dispose() override {
        if (!std::exchange(_disposed, true)) Save();
    }

private:
    bool CheckOpen(std::string_view operation) const {
        return Core::ErrorHandling::Preconditions::True(_initialized && !_disposed, "{0}: initialized && !disposed",
                                                        operation);
    }

    const std::shared_ptr<const IJobSerializer<TJob>> _serializer;
    bool _initialized = false;
    bool _disposed = false;
};

}  // namespace Korvane::Kdk::Services::Common
