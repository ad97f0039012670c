#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Korvane::Kdk::Services::Track {

/// What the service says of one record that it did not simply take.
struct RecordResponse {
    bool IsRecordFullFailure() const { return HttpCode >= 400; }

    int Index = 0;
    std::string KTrackEvent;
    int HttpCode = 0;
    int ErrorCode = 0;
    std::string ErrorMsg;
};

/// What the service says of one batch. Records are listed only under the code 200.
struct UniqueBatchResponse {
    const RecordResponse* RecordResponseByIndex(int index) const;

    std::string BatchUuid;
    int HttpCode = 0;
    int ErrorCode = 0;
    std::string ErrorMsg;
    std::map<int, RecordResponse> Records;
};

/// The answer to a request of batches. Whatever it does not mention was taken.
struct BatchesResponse {
    /// `exchange`, "logEvents" or "logBatch", is named in the exceptions.
    static BatchesResponse ParseOrThrow(std::string_view text, std::string_view exchange);

    const UniqueBatchResponse* BatchResponseByBUuid(const std::string& bUuid) const;

    int TotalBatches = 0;
    std::map<std::string, UniqueBatchResponse> BatchResults;
};

}  // namespace Korvane::Kdk::Services::Track
