// The batched service's logging operations, and those that it passes on.

#include "runtime/services/ServiceClientBase.h"
#include "runtime/tasks/KTaskExtensions.h"
#include "tracking/batched/BatchedTrackService.h"
#include "tracking/model/Answers.h"
#include "tracking/model/TrackCallFactoryBase.h"

namespace Korvane::Kdk::Services::Track {

namespace {

// The failure for any operation that is called after disposal. The text depends on whether the
// result type declares an ErrorType of its own, which is settled at compile time; the cause is the
// same for both.
template <class TResult>
Base::Task<TResult> Disposed() {
    constexpr bool hasOwnErrorType = requires {
        typename TResult::ErrorType;
    };
    return Answers::Failure<TResult>(
        hasOwnErrorType ? "BatchedTrackService disposed" : "BatchedTrackService is disposed",
        TrackCallDroppedCause::ServiceDisposed);
}

template <class TResult>
Base::Task<TResult> Refused() {
    return Answers::Failure<TResult>(Answers::PreconditionFailed, TrackCallDroppedCause::PreconditionFailed);
}

// Turns the yes or no of the queue into the answer for one event, so that LogEvent and LogEvents
// refuse in the same way.
Base::Task<Result<TrackEventError>> EventAnswer(bool isAccepted) {
    return isAccepted ? Base::TaskFromResult(Result<TrackEventError>::Success()) : Refused<Result<TrackEventError>>();
}

/// These kinds say who takes part in members of their own.
bool TakesPlayerId(const TrackApi& api) {
    return api != TrackApi::LogSocial && api.DirectGate != TrackApi::Gate::UserAuth;
}

}  // namespace

// The common frame of the operations that return tasks. The result type is taken from the
// operation itself, so the failure after disposal has the same type as a normal answer. The
// operations passed in capture locals by reference, so they must have run by the time this
// returns.
template <class Operation>
auto BatchedTrackService::Answer(Operation operation) {
    if (!CheckNotDisposed()) return Disposed<typename std::invoke_result_t<Operation&>::ResultType>();
    return Answers::Catching("Exception has been thrown in BatchedTrackService.", operation);
}

// A call with a player role has to wait, because the player id that fills the role comes from the
// session; all others are logged at once.
TrackTask BatchedTrackService::Log(LegacyCall call) {
    return Answer([&] { return call.HasPlayerRole() ? LogOnceReady(std::move(call)) : LogNow(std::move(call)); });
}

// Holds the call back until the client is ready, and only then does LogNow read the session.
TrackTask BatchedTrackService::LogOnceReady(LegacyCall call) {
    // The callback owns its copy of the call, as the caller's is gone by then. The lifetime is
    // captured too, since the service may be destroyed during the wait, and it must be checked
    // before anything is reached through this.
    const auto log = [this, lifetime = _ties.GetLifetime(), call = std::move(call)](const Base::Task<>&) {
        if (!lifetime.IsAlive()) return Disposed<Result<>>();
        // The service can still exist and yet have been disposed during the wait, so the check in
        // Answer is made a second time.
        return Answer([&] { return LogNow(call); });
    };
    return Core::Tasks::KTaskExtensions::CallbackOrForwardErrors(_serviceClient.WaitForReady(), log);
}

TrackTask BatchedTrackService::LogNow(LegacyCall call) {
    const Common::SessionPtr session = _serviceClient.Session();
    // Without a session the role is filled from nullopt, and FillPlayerRole decides whether the
    // call can do without an id. A false here refuses the call before anything is created or
    // queued.
    if (!call.FillPlayerRole(session ? std::optional(session->PlayerId()) : std::nullopt)) return Refused<Result<>>();
    const TrackCallPtr written = _trackService.GetTrackCallFactory()->Create(call);
    if (!written) return Refused<Result<>>();
    AddTrackCall(written, TakesPlayerId(call.Api()));
    return Base::TaskFromResult(Result<>::Success());
}

// Gives one flag per call, in the order of the list. A refused call does not stop those after it:
// if the second of three is refused, the flags are true, false, true.
Base::Task<TrackMultiResult> BatchedTrackService::LogMulti(const TrackCallList& trackCalls) {
    return Answer([&] {
        std::vector<bool> accepted;
        for (const TrackCallPtr& call : trackCalls) accepted.push_back(AddTrackCall(call));
        return Base::TaskFromResult(TrackMultiResult(std::move(accepted)));
    });
}

// The outer result is a success even when calls were refused, so callers have to look at the
// entries, which match the calls by position.
Base::Task<LogBatchOutcome> BatchedTrackService::LogBatch(const TrackCallList& trackCalls) {
    using CallResult = Result<LogBatchCallError>;
    return Answer([&] {
        std::vector<CallResult> results;
        for (const TrackCallPtr& call : trackCalls) {
            results.push_back(AddTrackCall(call)
                                  ? CallResult::Success()
                                  : CallResult::Error(LogBatchCallError::Unknown, Answers::PreconditionFailed));
        }
        return Base::TaskFromResult(LogBatchOutcome::Success(LogBatchResult::Success(std::move(results))));
    });
}

Base::Task<Result<TrackEventError>> BatchedTrackService::LogEvent(const TrackEventPtr& trackEvent) {
    return Answer([&] { return EventAnswer(AddTrackEvent(trackEvent.get())); });
}

Base::Task<LogEventsOutcome> BatchedTrackService::LogEvents(const TrackEventList& trackEvents) {
    return Answer([&] {
        std::vector<Result<TrackEventError>> results;
        // The result is read straight from the task, which relies on EventAnswer giving tasks that
        // are already complete. A version that answers later could not be used here.
        for (const TrackEventPtr& event : trackEvents)
            results.push_back(EventAnswer(AddTrackEvent(event.get())).Result());
        return Base::TaskFromResult(LogEventsOutcome::Success(LogEventsResult::Success(std::move(results))));
    });
}

// Nothing is queued for this or the next three operations; they go directly to the wrapped
// service, and its task is the answer.
Base::Task<SendKeyResult> BatchedTrackService::BuildSendKey(const BuildSendKeyArgs& args) {
    return Answer([&] { return _trackService.BuildSendKey(args); });
}

Base::Task<SendKeyResult> BatchedTrackService::RebuildSendKey(const RebuildSendKeyArgs& args) {
    return Answer([&] { return _trackService.RebuildSendKey(args); });
}

Base::Task<AnalyticsFlowResult> BatchedTrackService::GetAnalyticsFlow(const NullableText& appId) {
    return Answer([&] { return _trackService.GetAnalyticsFlow(appId); });
}

Base::Task<AnalyticsFlowResult> BatchedTrackService::GetSandboxAndAnalyticsFlow(const NullableText& appId) {
    return Answer([&] { return _trackService.GetSandboxAndAnalyticsFlow(appId); });
}

// Null after disposal, so callers have to check the pointer before they use it.
const TrackCallFactoryBase* BatchedTrackService::GetTrackCallFactory() const {
    return CheckNotDisposed() ? _trackService.GetTrackCallFactory() : nullptr;
}

std::optional<std::int64_t> BatchedTrackService::AppLoadId() {
    return CheckNotDisposed() ? _appLoadIdProvider.ColdAppLoadId(*this) : std::nullopt;
}

std::optional<std::int64_t> BatchedTrackService::InitializeAppLoadId(std::string_view action, bool analyticsTriggered) {
    return CheckNotDisposed() ? _appLoadIdProvider.InitializeAppLoadId(*this, action, analyticsTriggered)
                              : std::nullopt;
}

std::optional<std::int64_t> BatchedTrackService::RefreshAppLoadId(std::string_view action, bool analyticsTriggered) {
    return CheckNotDisposed() ? _appLoadIdProvider.RefreshAppLoadId(*this, action, analyticsTriggered) : std::nullopt;
}

}  // namespace Korvane::Kdk::Services::Track
