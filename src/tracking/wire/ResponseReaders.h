#pragma once

#include "runtime/services/ServiceClientResult.h"
#include "tracking/model/TrackResults.h"

// Each turns the outcome of a request into its operation's result; an answer that cannot be read is a failure.

namespace Korvane::Kdk::Services::Track {

Result<> ExtractTrackCallResult(const Common::StringResult& content);
LogEventsOutcome ExtractLogEventsResult(const TrackEventList& trackEvents, const Common::StringResult& content);
LogBatchOutcome ExtractLogBatchResult(const TrackCallList& trackCalls, const Common::StringResult& content);
TrackMultiResult ExtractTrackMultiResult(const Common::StringResult& content);
SendKeyResult ExtractSendKeyResult(const Common::StringResult& content);
AnalyticsFlowResult ExtractAnalyticsFlowResult(const Common::JsonResult& content);

}  // namespace Korvane::Kdk::Services::Track
