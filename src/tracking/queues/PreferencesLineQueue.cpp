/*
 * Keeps batches of lines as preference values: the text of a batch under the prefix and its id, a
 * count under the same key with `-cnt`, and the highest id used under `MaxBatchId`. New lines go
 * to the current batch; `Begin` moves on to another id, and `End` deletes a closed batch once its
 * kept lines are in the current one. `TakeAllLines` depends on the highest id to find what an
 * earlier run wrote.
 */
#include "tracking/queues/PreferencesLineQueue.h"

#include <utility>

#include "base/Format.h"
#include "base/Text.h"

namespace Korvane::Kdk::Services::Common {

namespace {

// A throw ends the whole `change`, so the steps after the failing one are skipped too.
void IgnoringErrors(auto change) {
    try {
        change();
    } catch (...) {
    }
}

}  // namespace

PreferencesLineQueue::PreferencesLineQueue(Core::Util::PreferencesBase& prefs,
                                           std::shared_ptr<const Core::Util::BatcherSettings> batcherSettings,
                                           std::string prefsPrefix)
    : _prefs(prefs),
      _batcherSettings(std::move(batcherSettings)),
      _prefsPrefix(std::move(prefsPrefix)),
      _prefsMaxBatchIdKey(_prefsPrefix + "MaxBatchId") {}

std::vector<std::string> PreferencesLineQueue::TakeAllLines() {
    std::vector<std::string> lines;
    // Without a stored highest id, the configured number of batches is the limit. The range
    // includes it: 3 means ids 0 to 3.
    const int maxBatchId = _prefs.GetInt(_prefsMaxBatchIdKey, _batcherSettings->MaxConcurrentBatches);
    for (int batchId = 0; batchId <= maxBatchId; ++batchId) {
        const std::string text = _prefs.GetString(BatchKey(batchId));
        for (const std::string_view line : Base::Split(text, '\n')) {
            if (!line.empty()) lines.emplace_back(line);
        }
        DeleteBatch(batchId);
    }
    return lines;
}

void PreferencesLineQueue::Append(const std::string& line) {
    IgnoringErrors([&] { AppendUnsaved(line); });
    Save();
}

int PreferencesLineQueue::Begin() {
    const int closed = _batchIds.Begin(_batcherSettings->MaxConcurrentBatches);
    // An id can be used again. Without its count, the first append starts a new text instead of
    // adding to the old one.
    IgnoringErrors([&] { _prefs.DeleteKey(CountKey(_batchIds.Current())); });
    return closed;
}

void PreferencesLineQueue::End(int batchId, const std::vector<StoredLine>& kept) {
    // For an id that is refused, the kept lines are not stored either.
    if (!_batchIds.End(batchId)) return;
    IgnoringErrors([&] {
        // If a kept line cannot be added, the throw skips the deletion, and the closed batch
        // stays.
        for (const StoredLine& line : kept) AppendUnsaved(*line);
        DeleteBatch(batchId);
    });
    Save();
}

void PreferencesLineQueue::Save() {
    if (SavePreferences) IgnoringErrors([&] { _prefs.Save(); });
}

void PreferencesLineQueue::AppendUnsaved(const std::string& line) {
    const int batchId = _batchIds.Current();
    const int count = _prefs.GetInt(CountKey(batchId));
    std::string text = count == 0 ? "" : _prefs.GetString(BatchKey(batchId)) + '\n';
    // With a maximum of 2, "a" and "b" stored and "c" coming, the text "a\nb\n" loses "a\n" and
    // becomes "b\nc". This relies on lines without line breaks.
    if (count >= MaxCallsPerBatch) text.erase(0, text.find('\n') + 1);

    _prefs.SetString(BatchKey(batchId), text + line);
    // Counts appends, not lines: it goes on rising after the batch is full, which is why the test
    // above is `>=`.
    _prefs.SetInt(CountKey(batchId), count + 1);
    if (_prefs.GetInt(_prefsMaxBatchIdKey) < batchId) _prefs.SetInt(_prefsMaxBatchIdKey, batchId);
}

void PreferencesLineQueue::DeleteBatch(int batchId) {
    _prefs.DeleteKey(BatchKey(batchId));
    _prefs.DeleteKey(CountKey(batchId));
}

std::string PreferencesLineQueue::BatchKey(int batchId) const {
    return Base::Format("{0}{1}", _prefsPrefix, batchId);
}

std::string PreferencesLineQueue::CountKey(int batchId) const {
    return Base::Format("{0}{1}-cnt", _prefsPrefix, batchId);
}

}  // namespace Korvane::Kdk::Services::Common
