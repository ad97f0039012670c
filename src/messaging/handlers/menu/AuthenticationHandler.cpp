/*
 * Rebuilds the player's state from a successful login, or reports the failure of one. Old islands
 * are dropped first, then the completed islands, the user, the gift, the rewards and any running
 * game are loaded, and only after these is the connection declared up. A failed login invalidates
 * the token before the disconnect and error signals go out.
 */
#include "messaging/handlers/menu/AuthenticationHandler.h"

#include "engine/di/SignalBus.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/SocialLoginSignals.h"
#include "game/model/table/TableData.h"
#include "game/model/table/TurnData.h"
#include "game/model/user/CredentialData.h"
#include "game/model/user/MyUserData.h"
#include "game/protocol/messages/WireReaders.h"
#include "messaging/handlers/GameResponseUtility.h"
#include "messaging/handlers/WireConversions.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

void AuthenticationHandler::HandleValue(const Wire::AuthenticateResponse& response) {
    // With no current island left, UpdateUserData picks one afresh, and a second login does not
    // list the completed islands twice.
    UserData.Islands.clear();
    UserData.SetCurrentIsland(nullptr);
    AddIslandDefinition(response.island_info());

    const auto newestFirst = Wire::ReadList(response.completed_islands());
    Log("Name:{0} UID:{1} CompletedIslandsLength:{2} ActiveRevengeCount:{3} OnlineFriendCount:{4}",
        Wire::ReadView(response.name()), response.uid(), newestFirst.size(), response.active_revenge_count(),
        response.online_friend_count());
    // Walked backwards so that the list runs from oldest to newest: ids 3, 2, 1 are stored as 1,
    // 2, 3. UpdateUserData relies on this when it falls back to the last entry.
    for (auto island = newestFirst.rbegin(); island != newestFirst.rend(); ++island) {
        LogUserIsland(**island);
        UserData.Islands.push_back(GenerateIsland(**island));
    }

    UpdateUserData(response.user());
    // Set even when the message has no user table, and needed by ResumeGame to tell the opponent
    // from the player.
    UserData.UserId = response.uid();
    UserData.SetActiveRevengeCount(response.active_revenge_count());
    UpdateGift(response.merrins_gift());
    // The server keeps only the reward that it reports here, and has paid out any others.
    const Wire::ForceClaim* kept = response.force_claim();
    RewardsData.KeepOnlyServerReward(kept ? std::optional(static_cast<PendingRewardType>(kept->type())) : std::nullopt);
    AddReward(kept, false);
    if (response.player_game_state()) ResumeGame(*response.player_game_state());

    SignalBus.Fire<GetFacebookAccessTokenSignal>();
    _connectionData.SetState(ConnectionState::Connected);
    UserData.OnlineFriendCount = response.online_friend_count();
}

void AuthenticationHandler::HandleNoValue(const Response& response) {
    MenuHandlerSteps::HandleNoValue(response);
    // The token was refused: the retry that follows the error has to fetch a new one.
    _credentialData.UserToken.Invalidate();
    SignalBus.Fire<DisconnectTransportClientSignal>();
    SignalBus.Fire(ConnectionErrorSignal{.Error = ConnectionError::Other});
}

void AuthenticationHandler::ResumeGame(const Wire::PlayerGameState& game) {
    // Amounts from an earlier game must not mix with those of the resumed one.
    _turnData.UserCardAmountDictionary.clear();
    GameResponseUtility::FillNetworkData(_turnData, game.turn_info(), Log);
    _reconnectData.Reconnect(Wire::ReadList(game.hand()));
    _opponentData.SetName(Wire::ReadText(game.opp_name()));
    if (const auto opponentId = GameResponseUtility::GetOtherPlayerThan(game.turn_info(), UserData.UserId)) {
        _opponentData.UserId = *opponentId;
    }
    GameResponseUtility::FillNetworkData(_skerrowMeterData, game.skerrow_meter(), Log);
    SignalBus.Fire<SkerrowMeterUpdateSignal>();
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
