/*
 * Puts together the card table's views, models, controllers and signal handlers for one load of
 * the scene. InstallBindings asks the tutorial's state which of two games to set up, builds the
 * views, and then runs BindTable and BindSignals for both kinds. The chosen branch adds its own
 * ISkerrowGame, the controller that starts it and a closing set of rows. Order carries meaning
 * throughout: the shared table comes before the game that starts on it, and the shared rows come
 * before the branch's closing ones.
 */
#include "app/installers/GameInstaller.h"

#include "analytics/game/table/KTrackGameAnalyticsController.h"
#include "engine/di/Pool.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Camera.h"
#include "game/model/adapters/SignalsAdapters.h"
#include "game/model/app/TutorialData.h"
#include "game/model/cards/GameRules.h"
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/flow/OnlineGame.h"
#include "game/model/flow/TutorialGame.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/players/Opponent.h"
#include "messaging/GameMessagingController.h"
#include "messaging/NetworkBindings.h"
#include "scenes/developer/DeveloperOverlays.h"
#include "scenes/meta/islands/IslandTemplates.h"
#include "scenes/table/BalloonLook.h"
#include "scenes/table/CardLook.h"
#include "scenes/table/GameScene.h"
#include "scenes/table/MeterLook.h"
#include "shell/audio/GameAudioController.h"
#include "shell/flow/SceneLoadInformer.h"
#include "ui/meta/building/DamagedDecorManager.h"
#include "ui/table/balloon/BoardBalloonView.h"
#include "ui/table/board/BoardView.h"
#include "ui/table/board/DeckInfoView.h"
#include "ui/table/board/GameView.h"
#include "ui/table/board/PassView.h"
#include "ui/table/board/PileCardInfoView.h"
#include "ui/table/cards/CardInputManager.h"
#include "ui/table/cards/CardMovementManager.h"
#include "ui/table/cards/CardSelectionDragManager.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/cards/CardViewData.h"
#include "ui/table/cards/CardViewsController.h"
#include "ui/table/cards/WastePace.h"
#include "ui/table/chat/ChatView.h"
#include "ui/table/controls/PutDownCardsView.h"
#include "ui/table/controls/RankSelectView.h"
#include "ui/table/flow/GameController.h"
#include "ui/table/flow/GuideController.h"
#include "ui/table/flow/TimerController.h"
#include "ui/table/hand/MyPlayerView.h"
#include "ui/table/hand/OpponentView.h"
#include "ui/table/meter/SkerrowMeterParticleView.h"
#include "ui/table/meter/SkerrowMeterView.h"
#include "ui/table/plates/LowerDisplayView.h"
#include "ui/table/plates/TimerView.h"
#include "ui/table/shadows/CardShadowsManager.h"
#include "ui/table/shadows/MainLight.h"
#include "ui/table/tutorial/GameTutorialController.h"
#include "ui/table/tutorial/TutorialHandView.h"
#include "ui/toolkit/tooltips/TooltipBehaviour.h"

namespace Skerrow::Game::Injection::GameInstaller {
namespace {

using namespace Controllers;
using namespace Controllers::Tutorial;
using Analytics::Game::GameAnalyticsController;
using Engine::Container;
using Network::Socket::GameMessagingController;
using Scenes::GameScene;

// This size and the next are fixed here, while the CardView pool takes its size from GameRules.
constexpr int MeterParticlePoolSize = 10;
constexpr int CardRepresentationPoolSize = 8;

// Holds what both kinds of game use, so a class bound here cannot count on a binding that just one
// branch adds. The order of the Eager rows matters: movement, input, selection drag and shadows
// are all bound before the branch adds the controller that starts the game.
void BindTable(Engine::Scene& scene, const GameScene& views) {
    Container& game = scene.Container();
    game.BindValue(CardViewData(Scenes::CardFaces()));
    // The size comes from DeckCount, so a change to that rule reaches the pool with no second
    // constant to keep in step.
    Engine::BindPool<CardView>(scene, GameRules::DeckCount, Scenes::BuildCard);
    // CardViewsData and the CardViewData above are two types that differ by one letter. This one
    // is bound by type, the other is a finished value built from the card faces.
    game.Bind<CardViewsData>();
    game.Bind<CardViewsController>().Eager();
    game.Bind<GameSignalsAdapter>().Eager();
    game.Bind<SkerrowBoard>();
    game.Bind(views.Table.Board);
    game.Bind(views.Table.PlayerHand);
    game.Bind<MyPlayer>();
    game.Bind<Opponent>();
    game.Bind<GuideController>();
    game.Bind<TimerController>().WithRoles().Eager();
    game.Bind(views.Table.OpponentHand);
    game.Bind(views.Interface.LowerDisplay);
    game.Bind(views.Interface.PutDownButton);
    game.Bind(views.Interface.Items);
    game.Bind(views.Table.Coins);
    // A transform is a very general type to offer a whole scene. OnlyFor keeps this one to
    // CardMovementManager, so that no other class asking for a transform is handed the board's.
    game.Bind(views.Table.Board.Transform()).OnlyFor<CardMovementManager>();
    game.Bind(views.Table.Pass);
    // A factory takes no count, unlike the pools here, so the number of damage markers is not set
    // at this point.
    Engine::BindFactory<Views::DamagedDecorView>(scene, Scenes::BuildDamageMarker);
    game.Bind<Views::DamagedDecorManager>();
    game.Bind(views.Interface.Loading);
    Engine::BindPool<SkerrowMeterParticleView>(scene, MeterParticlePoolSize, Scenes::BuildMeterParticle);
    // The last argument places these views under the balloon's transform. It is read straight from
    // the scene's views, so it does not matter that the balloon is bound only on the next row.
    Engine::BindPool<CardRepresentationView>(scene, CardRepresentationPoolSize, Scenes::BuildCardRepresentation,
                                             views.Table.Balloon.Transform());
    game.Bind(views.Table.Balloon);
    game.Bind(views.Stage.Canvas);
    game.Bind(views.Stage.Light);
    game.Bind(views.Interface.RankSelector);
    game.Bind(views.Table.Meter);
    game.Bind(views.Table.DeckInfo);
    game.Bind(views.Interface.Timer);
    game.Bind<GameView>().WithRoles();
    game.Bind(views.Stage.Camera);
    game.Bind<WastePace>();
    game.Bind<CardMovementManager>().WithRoles().Eager();
    game.Bind<CardInputManager>().WithRoles().Eager();
    game.Bind<CardSelectionDragManager>().WithRoles().Eager();
    game.Bind<CardShadowsManager>().WithRoles().Eager();
    game.Bind(views.Interface.Tooltip);
    game.Bind(views.Table.PileInfo);
    game.Bind(views.Interface.Chat);
    game.Bind<GameAudioController>();
}

// Either kind of game is started by a controller that must come after the cards' movement and shadows.

void BindTutorialGame(Container& game, const GameScene& views) {
    // The branches exclude each other, so ISkerrowGame has one implementation per load, and code
    // that asks for the interface need not know which game is running.
    game.Bind<ISkerrowGame, TutorialGame>();
    // Plates are bound for the tutorial alone, just as PointingHand is for the online game alone.
    // A class used in both kinds must not require either.
    game.Bind(views.Interface.Plates);
    game.Bind<TutorialOverlay>();
    game.Bind<TutorialTable>();
    game.Bind<GameTutorialController>().WithRoles().Eager();
}

// Besides the game and its controller, this adds the analytics and their rows. Since it runs
// before BindSignals, the analytics hear a move, and the end of the game, ahead of the views and
// the audio.
void BindOnlineGame(Container& game, const GameScene& views) {
    game.Bind<ISkerrowGame, OnlineGame>();
    game.Bind<GameController>().WithRoles().Eager();
    game.Bind(views.Interface.PointingHand);

    // Bound under the base class, which the rows below also name, so another implementation could
    // take its place without touching them. The tutorial branch has no such rows, so its moves are
    // not reported through here.
    game.Bind<GameAnalyticsController, Analytics::Game::KTrackGameAnalyticsController>().Ticked().Eager();
    game.On<GameMoveSignal<PassMove>>(&GameAnalyticsController::OnPassMove);
    game.On<GameMoveSignal<SkerrowMove>>(&GameAnalyticsController::OnSkerrowMove);
    game.On<GameMoveSignal<ThrowCardMove>>(&GameAnalyticsController::OnThrowCardMove);
    game.On<GameStartedSignal>(&GameAnalyticsController::OnGameStarted);
    game.On<GameOverSignal>(&GameAnalyticsController::OnGameOver);
}

// The handlers of one signal run in the order of their rows.
void BindSignals(Container& game, const GameScene& views) {
    // Rows that pass a member of this struct name the receiving object directly. Message,
    // FancyMessage, Reconnecting and Result are reached that way and are not bound in the
    // container by BindTable or by either branch.
    const Scenes::TableInterface& ui = views.Interface;
    game.On<GameCardsGeneratedSignal>(&CardViewsController::OnGameCardsGenerated);
    game.On<CardViewClickedSignal>(&MyPlayerView::OnCardClick);
    game.On<CardsDragDroppedSignal>(&MyPlayerView::SelectedCardsDropped);
    game.On<GameInitialCardsDrawSignal>(&GameView::OnInitialCardDraw);
    game.On<GameTurnSignal>(&TimerController::OnTurn);
    // This row names no kind of move and so uses the template's default argument, while the rows
    // that follow each pick one kind.
    game.On<GameMoveSignal<>>(&TimerController::OnMove);
    game.On<GameMoveSignal<SkerrowMove>>(&GameView::OnSkerrowGameMove);
    game.On<GameMoveSignal<PassMove>>(&GameView::OnPassGameMove);
    game.On<GameMoveSignal<ThrowCardMove>>(&GameView::OnThrowCardGameMove);
    game.On<CardViewDragStartSignal>(&MyPlayerView::OnCardDragStart);
    game.On<GameMoveSignal<SkerrowMove>>(&BoardBalloonView::OnSkerrowMove);
    game.On<GameMoveSignal<PassMove>>(&BoardBalloonView::OnPassMove);
    game.On<GameMoveSignal<ThrowCardMove>>(&BoardBalloonView::OnThrowCardMove);
    game.On<CardViewSelectionChangedSignal>(&PutDownCardsView::OnCardViewSelectionChanged);
    game.On<RankSelectionSignal>(&PutDownCardsView::OnRankSelected);
    // Messaging listens for the filtered request, not for PlayerMoveRequestSignal. The raw signal
    // goes to GuideController online and to GameTutorialController in the tutorial, so sending it
    // alone does not reach messaging by these rows.
    game.On<PlayerMoveRequestFilteredSignal>(&GameMessagingController::OnPlayerMoveRequest);
    // At the end of an online game the order is analytics, GameView, audio, result, balloon, pile
    // info, timer and last GameController. Moving a row changes what the later handlers find
    // already done.
    game.On<GameOverSignal>(&GameView::OnGameOver);
    game.On<CardMaxSelectionAttemptSignal>(ui.Message, &MidScreenMessageView::OnCardMaxSelectionAttempt);
    game.On<CardViewSelectionDragSignal>(&MyPlayerView::OnCardSelectionDrag);
    game.On<GameInvalidMoveSignal>(ui.Message, &MidScreenMessageView::OnInvalidMove);
    game.On<ShowGoalToPlayersSignal>(ui.FancyMessage, &FancyMidScreenMessageView::ShowGoalToPlayers);
    game.On<GameCoinGainSignal>(&GameCoinView::OnCoinGain);
    game.On<ItemGainSignal>(&ItemViewsManager::PlayGainAnimation);
    game.On<ItemGainSignal>(&LowerDisplayView::OnItemGain);
    game.On<GameMoveSignal<PassMove>>(&PassView::OnMove);
    game.On<IslandDamagedSignal>(&Views::DamagedDecorManager::OnIslandDamaged);
    game.On<ReconnectSignal>(&TimerController::OnReconnect);
    game.On<ReconnectSignal>(&RankSelectView::OnReconnect);
    game.On<SkerrowMeterUpdateSignal>(&SkerrowMeterView::OnSkerrowMeterUpdate);
    game.On<WonSkerrowMeterRewardSignal>(&SkerrowMeterView::OnSkerrowMeterReward);
    game.On<GameMoveSignal<PassMove>>(&GameAudioController::OnPassMove);
    game.On<GameOverSignal>(&GameAudioController::OnGameOver);
    game.On<SkerrowMeterAnimationEventSignal>(&GameAudioController::OnSkerrowMeterAnimationEvent);
    game.On<GameMoveSignal<ThrowCardMove>>(&GameAudioController::OnThrowCardMove);
    // InitialCardDrawSignal is not the GameInitialCardsDrawSignal that GameView takes above. This
    // one reaches the audio first and the deck's counter view last.
    game.On<InitialCardDrawSignal>(&GameAudioController::OnInitialDrawCard);
    game.On<GameMoveSignal<SkerrowMove>>(&GameAudioController::OnSkerrowMove);
    game.On<GameCoinGainSignal>(&GameAudioController::OnCoinGain);
    game.On<EmojiRequestSignal>(&GameMessagingController::OnEmojiRequest);
    game.On<EmojiResponseSignal>(&ChatView::EmojiResponse);
    game.On<ConnectionStateChangeSignal>(ui.Reconnecting, &ReconnectText::OnConnectionStateChange);
    game.On<GameOverSignal>(ui.Result, &GameOverResultView::OnGameOver);
    game.On<GameOverSignal>(&BoardBalloonView::OnGameOver);
    game.On<ReconnectSignal>(&GameView::OnReconnect);
    game.On<ReconnectSignal>(&ChatView::EnableToggle);
    game.On<ReconnectSignal>(&BoardBalloonView::OnReconnect);
    game.On<ReconnectSignal>(&PutDownCardsView::OnReconnect);
    game.On<ReconnectSignal>(&DeckInfoView::OnReconnect);
    game.On<GameOverSignal>(&PileCardInfoView::OnGameOver);
    game.On<GameOverSignal>(&TimerController::OnGameOver);
    game.On<ForceEndGameSignal>(&GameMessagingController::OnForceEndGame);
    game.On<InitialCardDrawSignal>(&DeckInfoView::DecreaseInitial);
}

// These rows follow the shared ones, so on a changed selection PutDownCardsView reacts before the
// tutorial's controller does.
void BindTutorialSignals(Container& game) {
    game.On<PlayerMoveRequestSignal>(&GameTutorialController::OnMoveRequest);
    game.On<CardViewSelectionChangedSignal>(&GameTutorialController::OnSelectionChange);
}

// GuideController is bound for both kinds of game but gets its signals only here. The highlight
// and jump signals likewise have no receiver among the tutorial's rows.
void BindOnlineSignals(Container& game) {
    game.On<PlayerMoveRequestSignal>(&GuideController::OnPlayerMoveRequest);
    game.On<StopHandAnimationSignal>(&GuideController::StopHandAnimation);
    game.On<GameOverSignal>(&GameController::OnGameOver);
    game.On<HighlightCardSignal>(&MyPlayerView::HighlightTargetedCards);
    game.On<HighlightAllCardSignal>(&MyPlayerView::HighlightAllCards);
    game.On<PlayAnnouncerJumpAnimationSignal>(&RankSelectView::JumpAnimation);
    game.On<ClickDiscardWhenDisabledSignal>(&MyPlayerView::PlayHighlightOrJumpAnimation);
    game.On<ConnectionStateChangeSignal>(&GameController::OnConnectionStateChange);
}

}  // namespace

void InstallBindings(Engine::Scene& scene) {
    Container& game = scene.Container();
    // Nothing has been bound by this function yet, so TutorialData must already be reachable
    // through the container. Any state other than Inactive counts as a running tutorial. The
    // answer is taken once and holds for this load.
    const bool isOnline = game.Resolve<TutorialData>().State() == TutorialState::Inactive;
    // The second argument is all that differs between the two kinds while the views are built.
    const GameScene views = Scenes::BuildGameScene(scene, isOnline ? "table/rival" : "merrin/avatar");
    scene.AddObject("SceneLoadInformer").AddComponent<SceneLoadInformer>(SceneType::Game);
    Scenes::AddGameOverlay(scene);

    BindTable(scene, views);
    if (isOnline) {
        BindOnlineGame(game, views);
        BindSignals(game, views);
        BindOnlineSignals(game);
    } else {
        BindTutorialGame(game, views);
        BindSignals(game, views);
        BindTutorialSignals(game);
    }
    BindGameNetwork(game);
}

}  // namespace Skerrow::Game::Injection::GameInstaller
