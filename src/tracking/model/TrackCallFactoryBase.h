#pragma once

#include <string_view>
#include <utility>

#include "tracking/model/LegacyCall.h"
#include "tracking/model/TrackCall.h"
#include "tracking/model/calls/Calls.h"

namespace Korvane::Kdk::Services::Track {

/// Makes legacy calls to be sent later. It is used from several threads.
class TrackCallFactoryBase {
public:
    virtual ~TrackCallFactoryBase() = default;

    // Both rebuild a call from its members' text, without parsing it.
    virtual TrackCallPtr FromString(std::string_view source, std::string_view type, std::string batchUuid,
                                    int batchIndex, TrackCallTag tag) const = 0;
    TrackCallPtr FromString(std::string_view source, std::string_view type, TrackCallTag tag) const {
        return FromString(source, type, {}, -1, tag);
    }

    /// What every named operation below comes down to. Null when the arguments are refused.
    virtual TrackCallPtr Create(const LegacyCall& call) const = 0;

    TrackCallPtr CreateCountTrack(CountArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateCountDetailTrack(CountDetailArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreatePerfTrack(PerfArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateLanguageTrack(LanguageArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateNumFriendsTrack(NumFriendsArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateAppFriendTrack(AppFriendArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateDemographicTrack(DemographicArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateAuthTrack(AuthArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateVisitTrack(VisitArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateVisitSendKeyTrack(VisitSendKeyArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateSessionTrack(SessionArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateInstallTrack(InstallArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateInstallSendKeyTrack(InstallSendKeyArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreatePreInstallTrack(PreInstallArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreatePreinstallSendkeyTrack(PreinstallSendkeyArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateUninstallTrack(UninstallArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateAssociateTrack(AssociateArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateEncryptAssociateTrack(EncryptAssociateArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateSocialNetworkTransitionTrack(SocialNetworkTransitionArgs args) const {
        return Create(std::move(args));
    }
    TrackCallPtr CreateMilestoneTrack(MilestoneArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateLevelTrack(LevelArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateMessageSendKeyTrack(MessageSendKeyArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateMessageTrack(MessageArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateMessageClickSendKeyTrack(MessageClickSendKeyArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateMessageClickTrack(MessageClickArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateSocialTrack(SocialArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateGoodsPurchaseTrack(GoodsPurchaseArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateGoodsUseTrack(GoodsUseArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateEconomyTrack(EconomyArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreatePaymentTrack(PaymentArgs args) const { return Create(std::move(args)); }
    TrackCallPtr CreateUserAgentTrack(UserAgentArgs args) const { return Create(std::move(args)); }
};

}  // namespace Korvane::Kdk::Services::Track
