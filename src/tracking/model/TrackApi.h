#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>

#include "tracking/model/Forward.h"

namespace Korvane::Kdk::Services::Track {

/// One kind of legacy call: a row of a fixed table.
class TrackApi {
public:
    /// What the service client must have before a call of the kind is sent on its own.
    enum class Gate { Open, Session, UserAuth };
    enum class Priority { Normal, High };
    using Writer = bool (*)(JsonFragment& json, const std::any& arguments);

    static const TrackApi Unknown, LogAppFriend, LogAssociate, LogAuth, LogCount, LogCountDetail, LogDemographic,
        LogEconomy, LogEncryptAssociate, LogGoodsPurchase, LogGoodsUse, LogInstall, LogInstallSendKey, LogLanguage,
        LogLevel, LogMessage, LogMessageClick, LogMessageClickSendKey, LogMessageSendKey, LogMilestone, LogNumFriends,
        LogPayment, LogPerf, LogPreInstall, LogPreinstallSendkey, LogSession, LogSocial, LogSocialNetworkTransition,
        LogUninstall, LogUserAgent, LogVersionTracker, LogVisit, LogVisitSendKey;

    /// Every row, at the position of its id.
    static std::span<const TrackApi* const> TrackApis();
    static const std::map<std::string_view, const TrackApi*>& TrackApisTypeMap();

    /// `Unknown` when no row has exactly that type.
    static const TrackApi& TrackApiByType(std::string_view trackType);

    bool operator==(const TrackApi& other) const { return Id == other.Id; }

    const std::int16_t Id;
    const std::string_view TrackType;
    const std::string_view Path;  ///< Empty, like `Write`, for a kind that is never sent.
    const Writer Write;
    const Priority QueuePriority;
    const Gate DirectGate;

private:
    constexpr TrackApi(std::int16_t id, std::string_view trackType, std::string_view path = {}, Writer write = nullptr,
                       Priority priority = Priority::Normal, Gate gate = Gate::Open)
        : Id(id), TrackType(trackType), Path(path), Write(write), QueuePriority(priority), DirectGate(gate) {}
};

}  // namespace Korvane::Kdk::Services::Track
