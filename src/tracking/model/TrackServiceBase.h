/*
 * Declares what a tracking client can do. The named Log operations are not virtual: they move
 * their arguments into a LegacyCall and pass it to the one virtual Log, so an implementation
 * overrides that alone to serve them. Send keys, analytics flows, batches and events have virtual
 * operations of their own, whose answers carry more than the bare result of a TrackTask.
 */
#pragma once

#include <string_view>
#include <utility>

#include "tracking/model/LegacyCall.h"
#include "tracking/model/TrackAppLoadIdProviderBase.h"
#include "tracking/model/TrackResults.h"
#include "tracking/model/calls/Calls.h"

namespace Korvane::Kdk::Services::Track {

/// A tracking client: `service.LogCount({.Counter = "game", .Value = 1, .Taxonomy = {.Kingdom = "end"}})`.
/// No operation throws or waits; every failure is a result.
class TrackServiceBase {
public:
    virtual ~TrackServiceBase() = default;

    /// Sends whatever is waiting.
    virtual void SendImmediately() = 0;

    /// What every named operation below comes down to.
    virtual TrackTask Log(LegacyCall call) = 0;

    // The argument type must convert implicitly to LegacyCall; a new kind of call needs that
    // conversion and one more line here.
    TrackTask LogCount(CountArgs args) { return Log(std::move(args)); }
    TrackTask LogCountDetail(CountDetailArgs args) { return Log(std::move(args)); }
    TrackTask LogPerf(PerfArgs args) { return Log(std::move(args)); }
    TrackTask LogLanguage(LanguageArgs args) { return Log(std::move(args)); }
    TrackTask LogNumFriends(NumFriendsArgs args) { return Log(std::move(args)); }
    TrackTask LogAppFriend(AppFriendArgs args) { return Log(std::move(args)); }
    TrackTask LogDemographic(DemographicArgs args) { return Log(std::move(args)); }
    TrackTask LogAuth(AuthArgs args) { return Log(std::move(args)); }
    TrackTask LogVisit(VisitArgs args) { return Log(std::move(args)); }
    TrackTask LogVisitSendKey(VisitSendKeyArgs args) { return Log(std::move(args)); }
    TrackTask LogSession(SessionArgs args) { return Log(std::move(args)); }
    TrackTask LogInstall(InstallArgs args) { return Log(std::move(args)); }
    TrackTask LogInstallSendKey(InstallSendKeyArgs args) { return Log(std::move(args)); }
    TrackTask LogPreInstall(PreInstallArgs args) { return Log(std::move(args)); }
    // Spelled Sendkey, as are its argument type and its TrackApi constant, so a case-sensitive
    // search for SendKey misses it.
    TrackTask LogPreinstallSendkey(PreinstallSendkeyArgs args) { return Log(std::move(args)); }
    TrackTask LogUninstall(UninstallArgs args) { return Log(std::move(args)); }
    TrackTask LogAssociate(AssociateArgs args) { return Log(std::move(args)); }
    TrackTask LogEncryptAssociate(EncryptAssociateArgs args) { return Log(std::move(args)); }
    TrackTask LogSocialNetworkTransition(SocialNetworkTransitionArgs args) { return Log(std::move(args)); }
    TrackTask LogMilestone(MilestoneArgs args) { return Log(std::move(args)); }
    TrackTask LogLevel(LevelArgs args) { return Log(std::move(args)); }
    TrackTask LogMessageSendKey(MessageSendKeyArgs args) { return Log(std::move(args)); }
    // MessageArgs has no ClientDeviceTs; the time it can carry is OverrideFromTime.
    TrackTask LogMessage(MessageArgs args) { return Log(std::move(args)); }
    TrackTask LogMessageClickSendKey(MessageClickSendKeyArgs args) { return Log(std::move(args)); }
    TrackTask LogMessageClick(MessageClickArgs args) { return Log(std::move(args)); }
    TrackTask LogSocial(SocialArgs args) { return Log(std::move(args)); }
    // The members shared with LogGoodsUse sit one level down: {.Goods = {.GoodsName = "sword"},
    // .ItemCode = "s1"}.
    TrackTask LogGoodsPurchase(GoodsPurchaseArgs args) { return Log(std::move(args)); }
    TrackTask LogGoodsUse(GoodsUseArgs args) { return Log(std::move(args)); }
    TrackTask LogEconomy(EconomyArgs args) { return Log(std::move(args)); }
    // Amount1 is an int, so {.Amount1 = 4.99} does not compile, since braces forbid narrowing.
    TrackTask LogPayment(PaymentArgs args) { return Log(std::move(args)); }
    TrackTask LogUserAgent(UserAgentArgs args) { return Log(std::move(args)); }

    // The arguments come by reference, so work that goes on after the call returns needs its own
    // copy of them.
    virtual Base::Task<SendKeyResult> BuildSendKey(const BuildSendKeyArgs& args) = 0;
    virtual Base::Task<SendKeyResult> RebuildSendKey(const RebuildSendKeyArgs& args) = 0;

    virtual Base::Task<AnalyticsFlowResult> GetAnalyticsFlow(const NullableText& appId) = 0;
    virtual Base::Task<AnalyticsFlowResult> GetSandboxAndAnalyticsFlow(const NullableText& appId) = 0;

    // A failed result has an empty CallResults, so check for success before indexing it by call.
    virtual Base::Task<TrackMultiResult> LogMulti(const TrackCallList& trackCalls) = 0;
    virtual Base::Task<TrackMultiResult> LogMultiCount(const TrackCallList& trackCalls) = 0;
    virtual Base::Task<LogBatchOutcome> LogBatch(const TrackCallList& trackCalls) = 0;
    virtual Base::Task<Result<TrackEventError>> LogEvent(const TrackEventPtr& trackEvent) = 0;
    // Failure has two levels: with the second of three events refused, the outcome can be a
    // success while EventResults[1] holds the error.
    virtual Base::Task<LogEventsOutcome> LogEvents(const TrackEventList& trackEvents) = 0;

    /// Null once the service is disposed.
    virtual const TrackCallFactoryBase* GetTrackCallFactory() const = 0;

    /// The cold id, which is made if there is none yet; not the current one, which records carry.
    virtual std::optional<std::int64_t> AppLoadId() = 0;
    // Default arguments of a virtual function follow the static type, so a call through this class
    // uses these even if an override declares others.
    virtual std::optional<std::int64_t> InitializeAppLoadId(std::string_view action = DefaultAppLoadAction,
                                                            bool analyticsTriggered = false) = 0;
    virtual std::optional<std::int64_t> RefreshAppLoadId(std::string_view action = DefaultAppLoadAction,
                                                         bool analyticsTriggered = false) = 0;
};

}  // namespace Korvane::Kdk::Services::Track
