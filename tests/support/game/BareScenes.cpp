/*
 * Registers scenes that install bindings and signal handlers but no views. At the table, BareTable
 * starts or resumes the game, deals the hands and finalises each move as its signal arrives. A
 * player's move request is passed on to the messaging controller under a second signal, and the
 * end of the game switches back to the menu. The menu wires request signals straight to the
 * messaging and construction code.
 */
#include "support/game/BareScenes.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/model/adapters/SignalsAdapters.h"
#include "game/model/app/SceneData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/cards/GameRules.h"
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/flow/OnlineGame.h"
#include "game/model/islands/ConstructionManager.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/players/Opponent.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/table/TableData.h"
#include "game/model/table/TurnData.h"
#include "game/model/user/MyUserData.h"
#include "messaging/GameMessagingController.h"
#include "messaging/MenuMessagingController.h"
#include "messaging/NetworkBindings.h"
#include "shell/flow/SceneLoadInformer.h"

namespace Testing {

using namespace Skerrow::Game;
using namespace Skerrow::Game::Controllers::Network::Socket;

namespace {

/// Does for the model what the table's controllers and views do, without taking any time.
class BareTable : private Base::Owner {
public:
    // The game and the reconnect data are resolved here, so both must be bound by the time this is
    // created.
    explicit BareTable(Engine::Container& scene)
        : _scene(scene), _game(scene.Resolve<ISkerrowGame>()), _reconnect(scene.Resolve<ReconnectData>()) {}

    void Initialize() {
        if (_reconnect.HasData) return Resume();
        const std::vector<int>& hand = _scene.Resolve<CardData>().Cards;
        const int count = static_cast<int>(hand.size());
        // The opponent's hand is taken to be as large as the player's: seven cards in CardData
        // give {7, 7}.
        _game.InitializeGame(_deck, Players(), hand, {count, count});
    }

    void Deal(const GameInitialCardsDrawSignal& signal) {
        // The lambda holds its own copy of the hands, because the call is delayed and the signal
        // may be gone when it runs.
        const auto deal = [this, hands = signal.Cards] {
            for (std::size_t seat = 0; seat < hands.size(); ++seat) {
                for (const CardPtr& card : hands[seat]) _game.Players()[seat]->DrawCard(card);
            }
            _game.CardDrawCompleted();
        };
        Engine::Tweens::DelayedCall(0, deal).Start(*this);
    }

    template <class Move>
    void Apply(const GameMoveSignal<Move>& signal) {
        _game.FinalizeTurn(signal.Move);
    }

    void PassOn(const PlayerMoveRequestSignal& signal) {
        // The request goes out unchanged as the signal that
        // GameMessagingController::OnPlayerMoveRequest is wired to. Without this step a move
        // requested at the bare table would not get there.
        _scene.Resolve<Engine::SignalBus>().Fire(PlayerMoveRequestFilteredSignal{signal.MoveRequest});
    }

    void Leave() { _scene.Resolve<SceneData>().SwitchScene(SceneType::MainMenu); }

    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
        if (signal.State == ConnectionState::Connected && _reconnect.HasData) Resume();
    }

private:
    // The order matters: place 0 is the player and place 1 the opponent, as in the card amounts
    // that Initialize and Resume hand over.
    PlayerList Players() { return {&_scene.Resolve<MyPlayer>(), &_scene.Resolve<Opponent>()}; }

    void Resume() {
        const TurnData& turn = _scene.Resolve<TurnData>();
        const std::int64_t opponent = _scene.Resolve<OpponentData>().UserId;
        std::vector<int> amounts(2);
        // Any id but the opponent's counts as the player. With opponent 7, the entries {3: 5, 7:
        // 4} become {5, 4}; a player without an entry keeps 0.
        for (const auto& [userId, amount] : turn.UserCardAmountDictionary) amounts[userId == opponent ? 1 : 0] = amount;

        _game.LoadGame({Players(), turn.StockPileSize, turn.DiscardPileSize, turn.ThrownCardAmount, amounts,
                        _reconnect.Hand, _deck});
        // Comes last, since LoadGame still takes the hand from this data.
        _reconnect.MarkDataRetrieved();
    }

    Engine::Container& _scene;
    ISkerrowGame& _game;
    ReconnectData& _reconnect;
    CardList _deck = GameRules::GetFullGameDeck();
};

void InstallTable(Engine::Scene& table) {
    table.AddObject("SceneLoadInformer").AddComponent<Controllers::SceneLoadInformer>(SceneType::Game);
    Engine::Container& scene = table.Container();
    // While a tutorial is on, the scene gets its load informer and nothing else, so BareTable does
    // not deal or move there.
    if (scene.Resolve<TutorialData>().State() != TutorialState::Inactive) return;

    scene.Bind<GameSignalsAdapter>().Eager();
    scene.Bind<SkerrowBoard>();
    scene.Bind<MyPlayer>();
    scene.Bind<Opponent>();
    scene.Bind<ISkerrowGame, OnlineGame>();
    scene.Bind<BareTable>().WithRoles();
    Injection::BindGameNetwork(scene);

    scene.On<GameInitialCardsDrawSignal>(&BareTable::Deal);
    // Each kind of move has its own signal type, so a new kind needs its own line here, or
    // BareTable does not finalise it.
    scene.On<GameMoveSignal<SkerrowMove>>(&BareTable::Apply<SkerrowMove>);
    scene.On<GameMoveSignal<PassMove>>(&BareTable::Apply<PassMove>);
    scene.On<GameMoveSignal<ThrowCardMove>>(&BareTable::Apply<ThrowCardMove>);
    scene.On<PlayerMoveRequestSignal>(&BareTable::PassOn);
    scene.On<GameOverSignal>(&BareTable::Leave);
    scene.On<ConnectionStateChangeSignal>(&BareTable::OnConnectionStateChange);
    scene.On<PlayerMoveRequestFilteredSignal>(&GameMessagingController::OnPlayerMoveRequest);
    scene.On<EmojiRequestSignal>(&GameMessagingController::OnEmojiRequest);
    scene.On<ForceEndGameSignal>(&GameMessagingController::OnForceEndGame);
}

void InstallMenu(Engine::Scene& menu) {
    menu.AddObject("SceneLoadInformer").AddComponent<Controllers::SceneLoadInformer>(SceneType::MainMenu);
    Engine::Container& scene = menu.Container();
    scene.Bind<ConstructionManager>();

    using Messaging = MenuMessagingController;
    // The first two signals drive the ConstructionManager bound above; the rest go to the
    // messaging controller with no view between.
    scene.On<StartConstructionFlowSignal>(&ConstructionManager::OnStartConstructionFlow);
    scene.On<ConstructionConfirmedSignal>(&ConstructionManager::OnConstructionConfirmed);
    scene.On<ConstructionFlowStateChangeSignal>(&Messaging::OnConstructionFlowStateChange);
    scene.On<RewardClaimRequestSignal>(&Messaging::OnRewardClaimRequest);
    scene.On<AttackRequestSignal>(&Messaging::OnAttackRequest);
    scene.On<RaidRequestSignal>(&Messaging::OnRaidRequest);
    scene.On<ActiveRevengeListRequestSignal>(&Messaging::OnActiveRevengeListRequest);
    scene.On<RevengeRequestSignal>(&Messaging::OnRevengeRequest);
    scene.On<NewsRequestSignal>(&Messaging::OnNewsRequest);
    scene.On<MerrinsGiftClaimRequestSignal>(&Messaging::OnMerrinsGiftClaimRequest);
    scene.On<LeaderboardRequestSignal>(&Messaging::OnLeaderboardRequest);
    scene.On<SendChallengeRequestSignal>(&Messaging::OnChallengeRequest);
    scene.On<SendChallengeCancelRequestSignal>(&Messaging::OnChallengeCancelRequest);
    scene.On<ChallengeInvitationAnswerSignal>(&Messaging::OnChallengeInvitationAnswer);
    scene.On<RewardedAdRequestSignal>(&Messaging::OnRewardedAdRequest);
}

}  // namespace

void RegisterBareScenes(Engine::World& world) {
    // The names come from the enum, as they do in GameFixture::WaitForScene, which looks scenes up
    // by them.
    world.RegisterScene(Base::EnumName(SceneType::Game), {.Install = InstallTable});
    world.RegisterScene(Base::EnumName(SceneType::MainMenu), {.Install = InstallMenu});
    // An empty installer still makes the name known, so Tutorial can be loaded as a scene with
    // nothing installed.
    world.RegisterScene(Base::EnumName(SceneType::Tutorial), {.Install = [](Engine::Scene&) {}});
}

}  // namespace Testing
