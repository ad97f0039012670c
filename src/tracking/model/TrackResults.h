#pragma once

#include "base/Task.h"
#include "core/results/Result.h"
#include "tracking/model/Forward.h"

namespace Korvane::Kdk::Services::Track {

using Core::ErrorHandling::ErrorInfo;
using Core::ErrorHandling::Result;

/// Why the service refused one event, or took it only in part.
struct TrackEventError {
    static const TrackEventError UnknownTrackEventError;

    bool operator==(const TrackEventError&) const = default;

    int ErrorCode = 0;
    std::string ErrorMsg;
    bool EventHasBeenLogged = false;
};

/// One result for each event, in the order in which they were given.
struct LogEventsResult {
    static LogEventsResult Success(std::vector<Result<TrackEventError>> eventResults) {
        return {std::move(eventResults)};
    }

    std::vector<Result<TrackEventError>> EventResults;
};

/// The failure of a whole request of events.
struct LogEventsError {
    bool IsRetryable = false;
    /// The service no longer knows the account, so its records will never be taken.
    bool IsAccountDeleted = false;
    /// The status of the answer, or 0 where none came.
    int Status = 0;
};

/// Also holds any other code that the service answers with.
NAMED_ENUM(LogBatchCallError, Unknown = -1, InternalError = -2);

/// One result for each call, in the order in which they were given.
struct LogBatchResult {
    static LogBatchResult Success(std::vector<Result<LogBatchCallError>> callResults) {
        return {std::move(callResults)};
    }

    std::vector<Result<LogBatchCallError>> CallResults;
};

/// The failure of a whole request of calls.
struct LogBatchError {
    bool IsRetryable = false;
};

using LogEventsOutcome = Result<LogEventsResult, LogEventsError>;
using LogBatchOutcome = Result<LogBatchResult, LogBatchError>;

/// Whether each call of a flat list was taken.
struct TrackMultiResult : Result<> {
    explicit TrackMultiResult(std::vector<bool> callResults) : CallResults(std::move(callResults)) {}
    explicit TrackMultiResult(Track::ErrorInfo<> error, bool isRetryable = false)
        : Result(std::move(error)), IsRetryable(isRetryable) {}

    std::vector<bool> CallResults;
    bool IsRetryable = false;
};

/// The key that the service has issued for a message; even a success may have none.
struct SendKeyResult : Result<> {
    explicit SendKeyResult(NullableText sendKey) : SendKey(std::move(sendKey)) {}
    explicit SendKeyResult(Track::ErrorInfo<> error) : Result(std::move(error)) {}

    NullableText SendKey;
};

/// The flow that an application is assigned to, and whether it runs against the sandbox.
struct AnalyticsFlowResult : Result<> {
    AnalyticsFlowResult(NullableText analyticsFlow, bool isSandbox)
        : AnalyticsFlow(std::move(analyticsFlow)), IsSandbox(isSandbox) {}
    explicit AnalyticsFlowResult(Track::ErrorInfo<> error) : Result(std::move(error)) {}

    NullableText AnalyticsFlow;
    bool IsSandbox = false;
};

/// What a logging operation answers.
using TrackTask = Base::Task<Result<>>;

}  // namespace Korvane::Kdk::Services::Track
