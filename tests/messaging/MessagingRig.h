/*
 * Puts the client's models, signals and network handlers into one container and feeds decoded
 * responses to them. Construction binds everything and then connects the game's move events to
 * FinalizeTurn. After that a test pushes messages through Deliver, reads or changes the models
 * through Get, and lays out the cards with SitDown once the turn data is filled. The container is
 * the only state, so it is what ties these calls together.
 */
#pragma once

#include "base/Owner.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/model/app/BuildInfo.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/app/DeploymentSettings.h"
#include "game/model/app/GamePrefsManager.h"
#include "game/model/app/GameServerData.h"
#include "game/model/app/SceneData.h"
#include "game/model/cards/GameRules.h"
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/challenges/ChallengeManager.h"
#include "game/model/flow/OnlineGame.h"
#include "game/model/islands/IslandDefinitionData.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/players/Opponent.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "game/model/signals/SocialLoginSignals.h"
#include "game/model/social/LeaderboardData.h"
#include "game/model/social/NewsData.h"
#include "game/model/table/TableData.h"
#include "game/model/table/TurnData.h"
#include "game/model/user/CredentialData.h"
#include "game/model/user/MyUserData.h"
#include "messaging/DispatchTables.h"
#include "messaging/NetworkBindings.h"
#include "messaging/handlers/AbstractResponseHandler.h"

namespace Skerrow::Game::Controllers::Network::Socket {

/// The real handlers on the real models, without a socket or views. It needs a host. The fuzz target uses it too.
class MessagingRig : Base::Owner {
public:
    MessagingRig() {
        // With no views here, a signal may be sent while nobody listens, hence the optional
        // declarations. They come before the bindings below, so whatever is built from those finds
        // its signals already declared.
        _container.Bind<Engine::SignalBus>()
            .Resolve()
            .DeclareOptional<ActiveRevengesResultSignal, AttackRaidConfirmedSignal, ConnectionErrorSignal,
                             ConnectionStateChangeSignal, ConstructionAnsweredSignal, ConstructionConfirmedSignal,
                             DisconnectTransportClientSignal, EmojiResponseSignal, FriendStatusChangeSignal,
                             GameCreatedSignal, GameOverSignal, GameStartedSignal, GetFacebookAccessTokenSignal,
                             InsufficientFundsSignal, LeaderboardRequestSignal, LeaderboardResponseSignal,
                             MainScreenStatusRefreshSignal, MatchmakingSignal, MerrinsGiftClaimResponseSignal,
                             NewsResponseSignal, NoSuitableIslandsFoundSignal, RewardClaimConfirmedSignal,
                             RewardClaimRequestSignal, RewardGainSignal, ShowGoalToPlayersSignal,
                             SkerrowMeterUpdateSignal, StarGainSignal, TakeRevengeErrorSignal, ThirdGameEndSignal,
                             TimerGainSignal, WonSkerrowMeterRewardSignal>();
        BindEach<BuildData, CardData, ChallengeManager, ConnectionData, CredentialData, DeploymentSettings,
                 GameServerData, IslandDefinitionData, LeaderboardData, MyPlayer, MyUserData, NewsData, Opponent,
                 OpponentData, ReconnectData, RewardsData, SceneData, SkerrowBoard, SkerrowMeterData, TurnData>();
        // These two are bound through their interfaces, so they must be asked for as IPrefsManager
        // and ISkerrowGame, as the constructor and SitDown do for the game.
        _container.Bind<IPrefsManager, GamePrefsManager>();
        _container.Bind<ISkerrowGame, OnlineGame>();
        Injection::BindMenuNetwork(_container);
        Injection::BindGameNetwork(_container);

        // The table applies each move, some at once and some later.
        ISkerrowGame& game = Get<ISkerrowGame>();
        // The parameter is generic because one lambda serves three events. It holds the game by
        // reference, which works because the container owned by this rig keeps the game.
        const auto finalize = [&game](const auto& move) { game.FinalizeTurn(move); };
        // A move is only announced by its event. Without these three subscriptions nothing in the
        // rig would call FinalizeTurn, and the turn would stay open after the move.
        Follow(game.OnThrowCardMove, finalize);
        Follow(game.OnPassMove, finalize);
        Follow(game.OnSkerrowMove, finalize);
    }

    template <class T>
    T& Get() {
        // Returns a reference, so a test can change a model in place as well as read it.
        return _container.Resolve<T>();
    }

    // Offers the response to both tables, the menu's first. A type that both tables know is
    // therefore handled twice, and one that neither knows is dropped without an error.
    void Deliver(const Response& response) {
        Deliver(Get<MenuDispatchTable>(), response);
        Deliver(Get<GameDispatchTable>(), response);
    }

    /// Lays the cards out as the last turn describes them.
    void SitDown(std::vector<int> hand) {
        // TurnData has to be filled before this call, because the pile sizes, the thrown cards and
        // the opponent's card count are all read from it. OpponentData must also hold the right
        // UserId, as it selects that count.
        const TurnData& turn = Get<TurnData>();
        // Players and PlayerCardAmounts go by position, the own player first. The own amount comes
        // from the hand and not from the turn, so the two cannot disagree: a hand of three cards
        // gives {3, n}, where n is the turn's count for the opponent.
        Get<ISkerrowGame>().LoadGame(
            {.Players = {&Get<MyPlayer>(), &Get<Opponent>()},
             .StockPileSize = turn.StockPileSize,
             .DiscardPileSize = turn.DiscardPileSize,
             .ThrownCardAmount = turn.ThrownCardAmount,
             .PlayerCardAmounts = {static_cast<int>(hand.size()), turn.CardAmountOf(Get<OpponentData>().UserId)},
             .Hand = hand,
             .Cards = GameRules::GetFullGameDeck()});
    }

private:
    template <class... Types>
    void BindEach() {
        (_container.Bind<Types>(), ...);
    }

    static void Deliver(const DispatchTable& table, const Response& response) {
        // Find gives null for a type the table does not hold, and the response is then skipped.
        if (Handler::ISocketResponseHandler* handler = table.Find(response.Type())) handler->Handle(response);
    }

    // The finalize lambdas refer to a game that lives in here, so the container must not be
    // replaced after construction.
    Engine::Container _container;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket
