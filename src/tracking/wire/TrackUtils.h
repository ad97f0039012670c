/*
 * Declares the writers for the tracking calls, which share one shape: the JsonFragment to append
 * to, the args of the call by const reference, and a bool for the outcome. The args are left
 * unchanged, so a caller can still use them after a refusal. The bool is the only sign of refusal
 * in the signature, so it has to be tested before the fragment is used.
 */
#pragma once

#include "tracking/model/calls/Calls.h"

/// The one place that decides which members each kind of call has, and in what order. A writer appends them to an open
/// object or a bare run of members; when it refuses the arguments it answers false and has written nothing.

namespace Korvane::Kdk::Services::Track::TrackUtils {

bool WriteCount(JsonFragment& json, const CountArgs& args);
// Refuses more values than there are names to put them under.
bool WriteCountDetail(JsonFragment& json, const CountDetailArgs& args);
bool WritePerf(JsonFragment& json, const PerfArgs& args);
bool WriteLanguage(JsonFragment& json, const LanguageArgs& args);
bool WriteNumFriends(JsonFragment& json, const NumFriendsArgs& args);
bool WriteAppFriend(JsonFragment& json, const AppFriendArgs& args);
bool WriteDemographic(JsonFragment& json, const DemographicArgs& args);
bool WriteAuth(JsonFragment& json, const AuthArgs& args);
bool WriteAssociate(JsonFragment& json, const AssociateArgs& args);
bool WriteEncryptAssociate(JsonFragment& json, const EncryptAssociateArgs& args);
bool WriteSocialNetworkTransition(JsonFragment& json, const SocialNetworkTransitionArgs& args);
bool WriteVisit(JsonFragment& json, const VisitArgs& args);
bool WriteVisitSendKey(JsonFragment& json, const VisitSendKeyArgs& args);
bool WriteSession(JsonFragment& json, const SessionArgs& args);
bool WriteInstall(JsonFragment& json, const InstallArgs& args);
bool WritePreinstall(JsonFragment& json, const PreInstallArgs& args);
// Unlike WriteInstall, both install forms named after the send key refuse an empty one.
bool WriteInstallSendKey(JsonFragment& json, const InstallSendKeyArgs& args);
bool WritePreinstallSendKey(JsonFragment& json, const PreinstallSendkeyArgs& args);
bool WriteUninstall(JsonFragment& json, const UninstallArgs& args);
bool WriteMilestone(JsonFragment& json, const MilestoneArgs& args);
bool WriteLevel(JsonFragment& json, const LevelArgs& args);
bool WriteBuildSendKey(JsonFragment& json, const BuildSendKeyArgs& args);
bool WriteRebuildSendKey(JsonFragment& json, const RebuildSendKeyArgs& args);
bool WriteMessageSendKey(JsonFragment& json, const MessageSendKeyArgs& args);
// Needs at least one target, where WriteMessage accepts none.
bool WriteSocial(JsonFragment& json, const SocialArgs& args);
// Both goods writers refuse an empty goods name through the same helper, so a change there affects
// the two.
bool WriteGoodsPurchase(JsonFragment& json, const GoodsPurchaseArgs& args);
bool WriteGoodsUse(JsonFragment& json, const GoodsUseArgs& args);
bool WriteEconomy(JsonFragment& json, const EconomyArgs& args);
bool WritePayment(JsonFragment& json, const PaymentArgs& args);
bool WriteUserAgent(JsonFragment& json, const UserAgentArgs& args);
bool WriteMessage(JsonFragment& json, const MessageArgs& args);
bool WriteMessageClickSendKey(JsonFragment& json, const MessageClickSendKeyArgs& args);
bool WriteMessageClick(JsonFragment& json, const MessageClickArgs& args);

}  // namespace Korvane::Kdk::Services::Track::TrackUtils
