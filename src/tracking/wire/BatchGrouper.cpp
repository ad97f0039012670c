#include "tracking/wire/BatchGrouper.h"

#include "base/Guid.h"
#include "core/util/TimeUtil.h"
#include "tracking/model/TrackServiceConstants.h"

namespace Korvane::Kdk::Services::Track {

namespace Keys = TrackServiceConstants;

void WriteRecord(JsonFragment& json, std::string_view data, std::string_view ktrackEvent, std::optional<int> index,
                 const TrackCallBase* call) {
    json.ObjectBegin();
    json.WriteSerialized(data, false);
    json.Put(Keys::KtrackEvent, ktrackEvent);
    if (index) json.Put(Keys::Index, *index);
    if (call && call->HasTag(TrackCallTag::HeartbeatStat))
        json.Put(Keys::Phylum, Core::Util::TimeUtil::CurrentTimestamp());
    json.ObjectEnd();
}

void BatchGrouper::Stamp(std::string& batchUuid, int& batchIndex) {
    if (_ownUuid.empty()) _ownUuid = Base::NewGuid();
    batchUuid = _ownUuid;
    batchIndex = _nextIndex++;
}

JsonFragment& BatchGrouper::RecordsOf(const std::string& batchUuid) {
    const auto [position, isNew] = _positions.try_emplace(batchUuid, _batches.size());
    if (isNew) _batches.push_back({batchUuid, JsonFragment()});
    return _batches[position->second].Records;
}

void BatchGrouper::WriteTo(JsonFragment& request) const {
    request.ObjectKey("batches");
    request.ArrayBegin();
    for (const Batch& batch : _batches) {
        request.ObjectBegin();
        request.Put("batchUuid", batch.Uuid);
        request.ObjectKey("records");
        request.ArrayBegin();
        request.Write(batch.Records);
        request.ArrayEnd();
        request.ObjectEnd();
    }
    request.ArrayEnd();
}

}  // namespace Korvane::Kdk::Services::Track
