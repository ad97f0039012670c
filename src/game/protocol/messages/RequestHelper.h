#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <wire/Request_generated.h>

#include "game/protocol/Forward.h"

/// Encodes each request as one whole frame, length prefix included. For the main thread only.
namespace Skerrow::Network::Socket::RequestHelper {

using Frame = std::vector<std::uint8_t>;
using Request::FacebookAccountAction;
using Socket::AdRewardType;

Frame CreateAuthenticateRequest(std::string_view name, std::string_view playerToken);
Frame CreatePingRequest();

Frame CreateJoinMatchMakingRequest();
Frame CreateLeaveMatchMakingRequest();
Frame CreateThrowCardRequest(const std::vector<int>& cards, int declaredRank, int turnId);
Frame CreatePassRequest(int turnId);
Frame CreateClaimSkerrowRequest(int turnId);
Frame CreateForceEndGameRequest();
Frame CreateEmojiRequest(int emojiId);

Frame CreateConstructRequest(int islandId, int decorIndex, int skin);
Frame CreateRepairRequest(int islandId, int decorIndex);
Frame CreateAttackRequest();
Frame CreateRaidRequest();
/// The id is that of the revenge record, not of a player.
Frame CreateRevengeRequest(std::int64_t id);
Frame CreateActiveRevengeRequest();

Frame CreateClaimRewardRequest();
Frame CreateMerrinsGiftClaimRequest();
Frame CreateRewardedAdRequest(AdRewardType adRewardType);

Frame CreateNewsRequest();
Frame CreateLeaderboardRequest();
Frame CreateFacebookStatusRequest(FacebookAccountAction action);
Frame CreateChallengeRequest(std::int64_t uid);
Frame CreateChallengeCancelRequest();
Frame CreateChallengeInvitationAnswerRequest(std::int64_t uid, bool isAccepted);

}  // namespace Skerrow::Network::Socket::RequestHelper
