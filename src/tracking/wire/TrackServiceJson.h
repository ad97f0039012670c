#pragma once

#include <functional>
#include <initializer_list>

#include "tracking/model/TrackServiceBase.h"
#include "tracking/wire/JsonTrackCallFactory.h"
#include "tracking/wire/SessionMember.h"

namespace Korvane::Kdk::Services::Track {

/// The tracking client that sends every operation at once, as one request. Its tasks end with the service's answer.
class TrackServiceJson final : public TrackServiceBase {
public:
    /// Without a strategy it uses `Draft5StandardPropsStrategy`.
    TrackServiceJson(ServiceClientBase& serviceClient, TrackAppLoadIdProviderBase& appLoadIdProvider,
                     TrackHooks& trackHooks,
                     std::shared_ptr<StandardPropsStrategyBase> standardPropsStrategy = nullptr);

    void SendImmediately() override {}

    TrackTask Log(LegacyCall call) override;
    Base::Task<SendKeyResult> BuildSendKey(const BuildSendKeyArgs& args) override;
    Base::Task<SendKeyResult> RebuildSendKey(const RebuildSendKeyArgs& args) override;
    Base::Task<AnalyticsFlowResult> GetAnalyticsFlow(const NullableText& appId) override;
    Base::Task<AnalyticsFlowResult> GetSandboxAndAnalyticsFlow(const NullableText& appId) override;

    Base::Task<TrackMultiResult> LogMulti(const TrackCallList& trackCalls) override;
    Base::Task<TrackMultiResult> LogMultiCount(const TrackCallList& trackCalls) override;

    // These stamp the records that have no stamp yet, so that sending them again can be told from sending new ones.
    Base::Task<LogBatchOutcome> LogBatch(const TrackCallList& trackCalls) override;
    Base::Task<Result<TrackEventError>> LogEvent(const TrackEventPtr& trackEvent) override;
    Base::Task<LogEventsOutcome> LogEvents(const TrackEventList& trackEvents) override;

    const TrackCallFactoryBase* GetTrackCallFactory() const override { return &_trackCallFactory; }

    std::optional<std::int64_t> AppLoadId() override;
    std::optional<std::int64_t> InitializeAppLoadId(std::string_view action = DefaultAppLoadAction,
                                                    bool analyticsTriggered = false) override;
    std::optional<std::int64_t> RefreshAppLoadId(std::string_view action = DefaultAppLoadAction,
                                                 bool analyticsTriggered = false) override;

private:
    bool MaySend(const LegacyCall& call) const;
    void CountUnlessBatched(const TrackCallBase& call);

    // These append to an open request. False means that the standard properties could not be written.
    bool WriteSender(JsonFragment& request, const LegacyCall& call);
    bool WriteStandardSender(JsonFragment& request, bool writeOverrideSnid = false, bool writeKid = true);
    void WriteSessionMembers(JsonFragment& request, std::initializer_list<SessionMember> members) const;
    void WriteAppLoadId(JsonFragment& request);

    /// Closes the request, sends it, and has `read` make the result of the answer.
    template <class Read>
    auto ServiceCall(std::string_view url, JsonFragment& request, Read read);

    Base::Task<SendKeyResult> RequestSendKey(std::string_view url, std::string_view operation,
                                             const std::function<bool(JsonFragment&)>& writeBody);
    Base::Task<AnalyticsFlowResult> RequestAnalyticsFlow(const NullableText& appId, const std::string& url);
    Base::Task<TrackMultiResult> SendFlatList(std::string_view url, std::string_view key, const JsonFragment& records);

    ServiceClientBase& _serviceClient;
    TrackAppLoadIdProviderBase& _appLoadIdProvider;
    TrackHooks& _trackHooks;
    const std::shared_ptr<StandardPropsStrategyBase> _standardPropsStrategy;
    const JsonTrackCallFactory _trackCallFactory;
};

}  // namespace Korvane::Kdk::Services::Track
