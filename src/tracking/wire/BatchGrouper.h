#pragma once

#include <string_view>
#include <unordered_map>

#include "tracking/model/TrackCall.h"

namespace Korvane::Kdk::Services::Track {

/// Writes one record: its data, what it is, its index if it has one, and the time if it is a heartbeat's.
void WriteRecord(JsonFragment& json, std::string_view data, std::string_view ktrackEvent, std::optional<int> index,
                 const TrackCallBase* call);

/// Sorts the records of a request into batches by their stamps, in the order in which the batches first occur.
class BatchGrouper {
public:
    /// Gives a record that has no stamp the next one of this request's own batch.
    void Stamp(std::string& batchUuid, int& batchIndex);

    /// Where the next record of that batch is to be written.
    JsonFragment& RecordsOf(const std::string& batchUuid);

    /// Appends the member "batches".
    void WriteTo(JsonFragment& request) const;

private:
    struct Batch {
        std::string Uuid;
        JsonFragment Records;
    };

    std::vector<Batch> _batches;
    std::unordered_map<std::string, std::size_t> _positions;
    std::string _ownUuid;
    int _nextIndex = 0;
};

}  // namespace Korvane::Kdk::Services::Track
