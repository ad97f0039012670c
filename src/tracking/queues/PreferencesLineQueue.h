#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/jobs/BatcherTypes.h"
#include "core/preferences/PreferencesBase.h"
#include "tracking/queues/BatchIds.h"
#include "tracking/queues/IBatchedJobStorage.h"

namespace Korvane::Kdk::Services::Common {

/// The half of a preference queue that knows only lines: each batch is one text, beside a count of its lines.
class PreferencesLineQueue {
public:
    PreferencesLineQueue(Core::Util::PreferencesBase& prefs,
                         std::shared_ptr<const Core::Util::BatcherSettings> batcherSettings, std::string prefsPrefix);

    /// A batch that is full drops its oldest line.
    int MaxCallsPerBatch = 100;

    /// Whether the store is saved after every change.
    bool SavePreferences = true;

protected:
    /// Reads and deletes every batch.
    std::vector<std::string> TakeAllLines();

    // The store's errors cost only the lasting copy, and are ignored.
    void Append(const std::string& line);
    int Begin();
    void End(int batchId, const std::vector<StoredLine>& kept);
    void Save();

private:
    std::string BatchKey(int batchId) const;
    std::string CountKey(int batchId) const;
    void AppendUnsaved(const std::string& line);
    void DeleteBatch(int batchId);

    Core::Util::PreferencesBase& _prefs;
    const std::shared_ptr<const Core::Util::BatcherSettings> _batcherSettings;
    const std::string _prefsPrefix;
    const std::string _prefsMaxBatchIdKey;
    BatchIds _batchIds;
};

}  // namespace Korvane::Kdk::Services::Common
