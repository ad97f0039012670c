#include "tracking/model/TrackApi.h"

#include <array>

#include "tracking/wire/TrackUtils.h"

namespace Korvane::Kdk::Services::Track {

namespace {

using namespace TrackUtils;
using enum TrackApi::Gate;
using enum TrackApi::Priority;

template <class Args>
bool CallWriter(bool (*write)(JsonFragment&, const Args&), JsonFragment& json, const std::any& arguments) {
    return write(json, std::any_cast<const Args&>(arguments));
}

/// Gives every writer the one signature that a row can hold.
template <auto Write>
bool With(JsonFragment& json, const std::any& arguments) {
    return CallWriter(Write, json, arguments);
}

}  // namespace

constinit const TrackApi TrackApi::Unknown{0, "unknown"};
constinit const TrackApi TrackApi::LogAppFriend{1, "appFriend", "/track/logAppFriend", With<WriteAppFriend>};
constinit const TrackApi TrackApi::LogAssociate{2, "associate", "/track/logAssociate", With<WriteAssociate>};
constinit const TrackApi TrackApi::LogAuth{3, "auth", "/track/logAuth", With<WriteAuth>, Normal, Session};
constinit const TrackApi TrackApi::LogCount{4, "count", "/track/logCount", With<WriteCount>};
constinit const TrackApi TrackApi::LogCountDetail{5, "countDetail", "/track/logCountDetail", With<WriteCountDetail>};
constinit const TrackApi TrackApi::LogDemographic{6, "demographic", "/track/logDemographic", With<WriteDemographic>,
                                                  High};
constinit const TrackApi TrackApi::LogEconomy{7, "economy", "/track/logEconomy", With<WriteEconomy>, High};
constinit const TrackApi TrackApi::LogEncryptAssociate{8, "encryptAssociate", "/track/logEncryptAssociate",
                                                       With<WriteEncryptAssociate>};
constinit const TrackApi TrackApi::LogGoodsPurchase{9, "goodsPurchase", "/track/logGoodsPurchase",
                                                    With<WriteGoodsPurchase>};
constinit const TrackApi TrackApi::LogGoodsUse{10, "goodsUse", "/track/logGoodsUse", With<WriteGoodsUse>};
constinit const TrackApi TrackApi::LogInstall{11, "install", "/track/logInstall", With<WriteInstall>, High};
constinit const TrackApi TrackApi::LogInstallSendKey{12, "installSendKey", "/track/logInstallSendKey",
                                                     With<WriteInstallSendKey>, High};
constinit const TrackApi TrackApi::LogLanguage{13, "language", "/track/logLanguage", With<WriteLanguage>, High};
constinit const TrackApi TrackApi::LogLevel{14, "level", "/track/logLevel", With<WriteLevel>, High};
constinit const TrackApi TrackApi::LogMessage{15, "message", "/track/logMessage", With<WriteMessage>, Normal, UserAuth};
constinit const TrackApi TrackApi::LogMessageClick{
    16, "messageClick", "/track/logMessageClick", With<WriteMessageClick>, Normal, UserAuth};
constinit const TrackApi TrackApi::LogMessageClickSendKey{
    17, "messageClickSendKey", "/track/logMessageClickSendKey", With<WriteMessageClickSendKey>, Normal, UserAuth};
constinit const TrackApi TrackApi::LogMessageSendKey{
    18, "messageSendKey", "/track/logMessageSendKey", With<WriteMessageSendKey>, Normal, UserAuth};
constinit const TrackApi TrackApi::LogMilestone{19, "milestone", "/track/logMilestone", With<WriteMilestone>, High};
constinit const TrackApi TrackApi::LogNumFriends{20, "numFriends", "/track/logNumFriends", With<WriteNumFriends>};
constinit const TrackApi TrackApi::LogPayment{21, "payment", "/track/logPayment", With<WritePayment>, High};
constinit const TrackApi TrackApi::LogPerf{22, "perf", "/track/logPerf", With<WritePerf>};
constinit const TrackApi TrackApi::LogPreInstall{23, "preInstall", "/track/logPreInstall", With<WritePreinstall>};
constinit const TrackApi TrackApi::LogPreinstallSendkey{24, "preinstallSendkey", "/track/logPreinstallSendkey",
                                                        With<WritePreinstallSendKey>};
constinit const TrackApi TrackApi::LogSession{25, "session", "/track/logSession", With<WriteSession>, High};
constinit const TrackApi TrackApi::LogSocial{26, "social", "/track/logSocial", With<WriteSocial>};
constinit const TrackApi TrackApi::LogSocialNetworkTransition{
    27,     "socialNetworkTransition", "/track/logSocialNetworkTransition", With<WriteSocialNetworkTransition>, High,
    Session};
constinit const TrackApi TrackApi::LogUninstall{28, "uninstall", "/track/logUninstall", With<WriteUninstall>, High};
constinit const TrackApi TrackApi::LogUserAgent{29, "userAgent", "/track/logUserAgent", With<WriteUserAgent>};
constinit const TrackApi TrackApi::LogVersionTracker{30, "versionTracker"};
constinit const TrackApi TrackApi::LogVisit{31, "visit", "/track/logVisit", With<WriteVisit>};
constinit const TrackApi TrackApi::LogVisitSendKey{32, "visitSendKey", "/track/logVisitSendKey",
                                                   With<WriteVisitSendKey>};

std::span<const TrackApi* const> TrackApi::TrackApis() {
    static constexpr std::array rows{&Unknown,
                                     &LogAppFriend,
                                     &LogAssociate,
                                     &LogAuth,
                                     &LogCount,
                                     &LogCountDetail,
                                     &LogDemographic,
                                     &LogEconomy,
                                     &LogEncryptAssociate,
                                     &LogGoodsPurchase,
                                     &LogGoodsUse,
                                     &LogInstall,
                                     &LogInstallSendKey,
                                     &LogLanguage,
                                     &LogLevel,
                                     &LogMessage,
                                     &LogMessageClick,
                                     &LogMessageClickSendKey,
                                     &LogMessageSendKey,
                                     &LogMilestone,
                                     &LogNumFriends,
                                     &LogPayment,
                                     &LogPerf,
                                     &LogPreInstall,
                                     &LogPreinstallSendkey,
                                     &LogSession,
                                     &LogSocial,
                                     &LogSocialNetworkTransition,
                                     &LogUninstall,
                                     &LogUserAgent,
                                     &LogVersionTracker,
                                     &LogVisit,
                                     &LogVisitSendKey};
    return rows;
}

const std::map<std::string_view, const TrackApi*>& TrackApi::TrackApisTypeMap() {
    static const auto map = [] {
        std::map<std::string_view, const TrackApi*> byType;
        for (const TrackApi* api : TrackApis()) byType[api->TrackType] = api;
        return byType;
    }();
    return map;
}

const TrackApi& TrackApi::TrackApiByType(std::string_view trackType) {
    const auto found = TrackApisTypeMap().find(trackType);
    return found == TrackApisTypeMap().end() ? Unknown : *found->second;
}

}  // namespace Korvane::Kdk::Services::Track
