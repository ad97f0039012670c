#include "tracking/wire/TrackServiceJson.h"

#include <algorithm>

#include "core/results/MultiPreconditions.h"
#include "runtime/services/ServiceClientBase.h"
#include "runtime/tasks/KTaskExtensions.h"
#include "tracking/model/Answers.h"
#include "tracking/model/TrackEvent.h"
#include "tracking/model/TrackHooks.h"
#include "tracking/model/TrackServiceConstants.h"
#include "tracking/wire/BatchGrouper.h"
#include "tracking/wire/ResponseReaders.h"
#include "tracking/wire/StandardPropsStrategy.h"
#include "tracking/wire/TrackUtils.h"

namespace Korvane::Kdk::Services::Track {

namespace {

namespace Keys = TrackServiceConstants;
namespace Preconditions = Core::ErrorHandling::Preconditions;
using Answers::Catching;
using Answers::Failure;
using Answers::PreconditionFailed;
using Core::Tasks::KTaskExtensions::CallbackOrForwardErrors;

constexpr const char* ExceptionThrown = "Exception has been thrown in TrackServiceJson.";
constexpr const char* NoSender = "serviceClient.Session.Kid cannot be parsed";
constexpr const char* NoStandardProps = "Failed to write standard properties to service request";

JsonFragment OpenRequest() {
    JsonFragment request;
    request.ObjectBegin();
    return request;
}

TrackCallBase& Require(const TrackCallPtr& call) {
    if (!call) throw Base::ArgumentException("A track call is missing.");
    return *call;
}

std::string WireNameOf(const TrackEventBase& event) {
    return event.EventVersion.empty() ? event.EventName : event.EventName + "." + event.EventVersion;
}

Result<TrackEventError> OnlyResultOf(const Base::Task<LogEventsOutcome>& sent) {
    const LogEventsOutcome& outcome = sent.Result();
    if (outcome.IsSuccessful()) return outcome.SuccessValue().EventResults.front();

    const TrackEventError& unknown = TrackEventError::UnknownTrackEventError;
    if (const std::exception_ptr& exception = outcome.ErrorInfo()->Exception()) {
        return Result<TrackEventError>::Error(unknown, ExceptionThrown, std::nullopt, exception);
    }
    return Result<TrackEventError>::Error(unknown, std::nullopt, *outcome.ErrorInfo());
}

}  // namespace

TrackServiceJson::TrackServiceJson(ServiceClientBase& serviceClient, TrackAppLoadIdProviderBase& appLoadIdProvider,
                                   TrackHooks& trackHooks,
                                   std::shared_ptr<StandardPropsStrategyBase> standardPropsStrategy)
    : _serviceClient(serviceClient),
      _appLoadIdProvider(appLoadIdProvider),
      _trackHooks(trackHooks),
      _standardPropsStrategy(standardPropsStrategy ? std::move(standardPropsStrategy)
                                                   : std::make_shared<Draft5StandardPropsStrategy>(serviceClient)) {}

template <class Read>
auto TrackServiceJson::ServiceCall(std::string_view url, JsonFragment& request, Read read) {
    request.ObjectEnd();
    return CallbackOrForwardErrors(
        _serviceClient.RequestString(std::string(url), Common::WebMethod::Post, request.ToString()),
        [read = std::move(read)](const Base::Task<Common::StringResult>& answer) { return read(answer.Result()); });
}

TrackTask TrackServiceJson::Log(LegacyCall call) {
    return Catching(ExceptionThrown, [&] {
        if (!MaySend(call)) return Failure<Result<>>(PreconditionFailed);
        _trackHooks.RaiseTrackCallsGenerated(call.Api().TrackType, 1);
        if (const Common::SessionPtr session = _serviceClient.Session()) call.FillPlayerRole(session->PlayerId());

        JsonFragment request = OpenRequest();
        if (!call.Write(request)) return Failure<Result<>>(PreconditionFailed);
        if (!WriteSender(request, call)) return Failure<Result<>>(NoSender);
        return ServiceCall(call.Api().Path, request, ExtractTrackCallResult);
    });
}

Base::Task<SendKeyResult> TrackServiceJson::BuildSendKey(const BuildSendKeyArgs& args) {
    return RequestSendKey("/track/buildSendKey", "BuildSendKey",
                          [&](JsonFragment& request) { return TrackUtils::WriteBuildSendKey(request, args); });
}

Base::Task<SendKeyResult> TrackServiceJson::RebuildSendKey(const RebuildSendKeyArgs& args) {
    return RequestSendKey("/track/rebuildSendKey", "RebuildSendKey",
                          [&](JsonFragment& request) { return TrackUtils::WriteRebuildSendKey(request, args); });
}

Base::Task<AnalyticsFlowResult> TrackServiceJson::GetAnalyticsFlow(const NullableText& appId) {
    return RequestAnalyticsFlow(appId, "/track/getAnalyticsFlow");
}

Base::Task<AnalyticsFlowResult> TrackServiceJson::GetSandboxAndAnalyticsFlow(const NullableText& appId) {
    return RequestAnalyticsFlow(appId, "/track/getSandboxAndAnalyticsFlow");
}

Base::Task<TrackMultiResult> TrackServiceJson::LogMulti(const TrackCallList& trackCalls) {
    return Catching(ExceptionThrown, [&] {
        JsonFragment records;
        for (const TrackCallPtr& call : trackCalls) {
            CountUnlessBatched(Require(call));
            WriteRecord(records, call->SerializeData(), call->TrackType, std::nullopt, call.get());
        }
        return SendFlatList("/track/logMulti", Keys::Data, records);
    });
}

Base::Task<TrackMultiResult> TrackServiceJson::LogMultiCount(const TrackCallList& trackCalls) {
    return Catching(ExceptionThrown, [&] {
        JsonFragment records;
        for (const TrackCallPtr& call : trackCalls)
            records.WriteSerialized("{" + Require(call).SerializeData() + "}", false);
        _trackHooks.RaiseTrackCallsGenerated(TrackApi::LogCount.TrackType, static_cast<int>(trackCalls.size()));
        return SendFlatList("/track/logMultiCount", Keys::Logs, records);
    });
}

Base::Task<LogBatchOutcome> TrackServiceJson::LogBatch(const TrackCallList& trackCalls) {
    return Catching(ExceptionThrown, [&] {
        BatchGrouper batches;
        for (const TrackCallPtr& call : trackCalls) {
            CountUnlessBatched(Require(call));
            if (call->BatchUuid.empty()) batches.Stamp(call->BatchUuid, call->BatchIndex);
            WriteRecord(batches.RecordsOf(call->BatchUuid), call->SerializeData(), call->TrackType, call->BatchIndex,
                        call.get());
        }

        JsonFragment request = OpenRequest();
        batches.WriteTo(request);
        if (!WriteStandardSender(request)) return Failure<LogBatchOutcome>(NoStandardProps);
        return ServiceCall("/track/logBatch", request, std::bind_front(ExtractLogBatchResult, trackCalls));
    });
}

Base::Task<Result<TrackEventError>> TrackServiceJson::LogEvent(const TrackEventPtr& trackEvent) {
    return Catching(ExceptionThrown, [&] { return CallbackOrForwardErrors(LogEvents({trackEvent}), OnlyResultOf); });
}

Base::Task<LogEventsOutcome> TrackServiceJson::LogEvents(const TrackEventList& trackEvents) {
    return Catching(ExceptionThrown, [&] {
        BatchGrouper batches;
        for (const TrackEventPtr& event : trackEvents) {
            if (!Preconditions::NotNull(event, "trackEvent")) return Failure<LogEventsOutcome>(PreconditionFailed);
            if (event->TrackCall) CountUnlessBatched(*event->TrackCall);
            if (!event->IsStamped()) batches.Stamp(event->BatchUuid, event->BatchIndex);
            WriteRecord(batches.RecordsOf(event->BatchUuid), event->SerializeData(), WireNameOf(*event),
                        event->BatchIndex, event->TrackCall.get());
        }

        JsonFragment request = OpenRequest();
        batches.WriteTo(request);
        if (!WriteStandardSender(request)) return Failure<LogEventsOutcome>(NoStandardProps);
        return ServiceCall("/track/events", request, std::bind_front(ExtractLogEventsResult, trackEvents));
    });
}

std::optional<std::int64_t> TrackServiceJson::AppLoadId() {
    return _appLoadIdProvider.ColdAppLoadId(*this);
}

std::optional<std::int64_t> TrackServiceJson::InitializeAppLoadId(std::string_view action, bool analyticsTriggered) {
    return _appLoadIdProvider.InitializeAppLoadId(*this, action, analyticsTriggered);
}

std::optional<std::int64_t> TrackServiceJson::RefreshAppLoadId(std::string_view action, bool analyticsTriggered) {
    return _appLoadIdProvider.RefreshAppLoadId(*this, action, analyticsTriggered);
}

bool TrackServiceJson::MaySend(const LegacyCall& call) const {
    Core::ErrorHandling::MultiPreconditions checks;
    const TrackApi::Gate gate = call.Api().DirectGate;
    if (gate == TrackApi::Gate::Session) checks.NotNull(_serviceClient.Session(), "serviceClient.Session");
    if (gate == TrackApi::Gate::UserAuth) checks.True(_serviceClient.HasUserAuth(), "serviceClient.HasUserAuth");
    if (const auto* auth = call.As<AuthArgs>()) {
        checks.NotNull(auth->AuthFlow, "authFlow");
        checks.NotNull(auth->SessionId, "sessionId");
    }
    return checks.IsSuccessful();
}

void TrackServiceJson::CountUnlessBatched(const TrackCallBase& call) {
    if (!call.HasTag(TrackCallTag::ProcessedThroughBatchedTrackService))
        _trackHooks.RaiseTrackCallsGenerated(call.TrackType, 1);
}

bool TrackServiceJson::WriteSender(JsonFragment& request, const LegacyCall& call) {
    using enum SessionMember;
    const auto writeAssociate = [&](const auto& args) {
        return WriteStandardSender(request, !args.OverrideSnid, !args.Kid);
    };
    if (const auto* args = call.As<AssociateArgs>()) return writeAssociate(*args);
    if (const auto* args = call.As<EncryptAssociateArgs>()) return writeAssociate(*args);

    // The service expects these kinds to name their sender each in its own way.
    const TrackApi& api = call.Api();
    if (api == TrackApi::LogSocialNetworkTransition) {
        WriteSessionMembers(request, {PlayerId});
        WriteAppLoadId(request);
        WriteSessionMembers(request, {Kid, ClientId, PrimaryAccount});
        return true;
    }
    if (api == TrackApi::LogAuth) {
        WriteSessionMembers(request, {Kid, ClientId, PlayerId});
    } else if (api == TrackApi::LogMessageSendKey) {
        WriteSessionMembers(request, {ClientId, FromAccount, OverrideSnid});
    } else if (api == TrackApi::LogMessage) {
        WriteSessionMembers(request, {Kid, ClientId, OverrideSnid, FromAccount});
    } else if (api == TrackApi::LogMessageClick) {
        WriteSessionMembers(request, {OverrideSnid, Kid, ClientId, TargetAccount});
    } else if (api == TrackApi::LogMessageClickSendKey) {
        if (!_standardPropsStrategy->Write(request, false, true)) return false;
        WriteSessionMembers(request, {TargetAccount});
    } else if (api == TrackApi::LogLevel) {
        if (!_standardPropsStrategy->Write(request, false, true)) return false;
    } else {
        return WriteStandardSender(request);
    }
    WriteAppLoadId(request);
    return true;
}

bool TrackServiceJson::WriteStandardSender(JsonFragment& request, bool writeOverrideSnid, bool writeKid) {
    if (!_standardPropsStrategy->Write(request, writeOverrideSnid, writeKid)) return false;
    WriteSessionMembers(request, {SessionMember::PlayerId});
    WriteAppLoadId(request);
    return true;
}

void TrackServiceJson::WriteSessionMembers(JsonFragment& request, std::initializer_list<SessionMember> members) const {
    const Common::SessionPtr session = _serviceClient.Session();
    if (!session) return;
    for (const SessionMember member : members) WriteSessionMember(request, *session, member);
}

void TrackServiceJson::WriteAppLoadId(JsonFragment& request) {
    if (const auto id = _appLoadIdProvider.CurrentAppLoadId(*this)) request.Put(Keys::AppLoadId, std::to_string(*id));
}

Base::Task<SendKeyResult> TrackServiceJson::RequestSendKey(std::string_view url, std::string_view operation,
                                                           const std::function<bool(JsonFragment&)>& writeBody) {
    return Catching(ExceptionThrown, [&] {
        if (!Preconditions::NotNull(_serviceClient.Session(), "serviceClient.Session"))
            return Failure<SendKeyResult>(PreconditionFailed);
        JsonFragment request = OpenRequest();
        if (!writeBody(request))
            return Failure<SendKeyResult>(Base::Format("Precondition failed when creating {0}", operation));
        WriteSessionMembers(request, {SessionMember::Kid, SessionMember::ClientId});
        WriteAppLoadId(request);
        return ServiceCall(url, request, ExtractSendKeyResult);
    });
}

Base::Task<AnalyticsFlowResult> TrackServiceJson::RequestAnalyticsFlow(const NullableText& appId,
                                                                       const std::string& url) {
    return Catching(ExceptionThrown, [&] {
        if (!Preconditions::NotNull(_serviceClient.Session(), "serviceClient.Session"))
            return Failure<AnalyticsFlowResult>(PreconditionFailed);
        Base::Dictionary parameters;
        parameters[Keys::AppId] = appId;
        return CallbackOrForwardErrors(
            _serviceClient.RequestJson(url, Common::WebMethod::Post, parameters),
            [](const Base::Task<Common::JsonResult>& answer) { return ExtractAnalyticsFlowResult(answer.Result()); });
    });
}

Base::Task<TrackMultiResult> TrackServiceJson::SendFlatList(std::string_view url, std::string_view key,
                                                            const JsonFragment& records) {
    JsonFragment request = OpenRequest();
    request.PutSerialized(key, "[" + records.ToString() + "]", false);
    if (!WriteStandardSender(request)) return Failure<TrackMultiResult>(NoSender);
    return ServiceCall(url, request, ExtractTrackMultiResult);
}

}  // namespace Korvane::Kdk::Services::Track
