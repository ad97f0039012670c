#include "app/installers/MainMenuInstaller.h"

#include "engine/di/Pool.h"
#include "game/model/islands/ConstructionManager.h"
#include "game/model/signals/SocialLoginSignals.h"
#include "messaging/MenuMessagingController.h"
#include "scenes/meta/MainMenuScene.h"
#include "shell/audio/MainMenuAudioController.h"
#include "shell/flow/SceneLoadInformer.h"
#include "shell/privacy/TosPpController.h"
#include "ui/meta/state/MainScreenDataSignalsAdapter.h"

namespace Skerrow::Game::Injection::MainMenuInstaller {
namespace {

using namespace Controllers;
using namespace Scenes;
using namespace Views;
using Controllers::Network::Socket::MenuMessagingController;

void PerformBindings(Engine::Scene& scene, const MainMenuScene& views) {
    Engine::Container& menu = scene.Container();
    menu.Bind<ConstructionManager>();
    menu.Bind(views.Stage.UiCamera);
    menu.Bind<MainScreenData>();
    menu.Bind<MainScreenDataSignalsAdapter>().Eager();
    menu.Bind<MainMenuAudioController>().Eager();
    menu.Bind(views.Stage.Canvas);
}

/// The handlers of one signal run in the order of their rows.
void BindSignals(Engine::Container& menu, [[maybe_unused]] const MainMenuScene& views) {
    menu.On<ConstructionFlowStateChangeSignal>(&MenuMessagingController::OnConstructionFlowStateChange);
    menu.On<RevengeRequestSignal>(&MenuMessagingController::OnRevengeRequest);
    menu.On<StartConstructionFlowSignal>(&ConstructionManager::OnStartConstructionFlow);
    menu.On<ConstructionConfirmedSignal>(&ConstructionManager::OnConstructionConfirmed);
    menu.On<RewardClaimRequestSignal>(&MenuMessagingController::OnRewardClaimRequest);
    menu.On<AttackRequestSignal>(&MenuMessagingController::OnAttackRequest);
    menu.On<RaidRequestSignal>(&MenuMessagingController::OnRaidRequest);
    menu.On<AttackRaidAnimationInitiatedSignal>(&MainMenuAudioController::OnAttackRaidAnimationInitiated);
    menu.On<UpdatedTosPpAcceptedSignal>(&ITosPpController::UpdatedTosPpAccepted);
    menu.On<TosPpUpdateSignal>(&ITosPpController::UpdateShowTosPp);
    menu.On<NewIslandUnlockAnimationEventSignal>(&MainMenuAudioController::OnNewIslandUnlockAnimationEvent);
    menu.On<ConstructionFlowStateChangeSignal>(&MainMenuAudioController::OnConstructionFlowStateChange);
    menu.On<MatchmakingSignal>(&MainMenuAudioController::OnMatchmaking);
    menu.On<RewardClaimConfirmedSignal>(&MainMenuAudioController::OnRewardClaimConfirmed);
    menu.On<IslandSwipeSignal>(&MainMenuAudioController::OnIslandSwipe);
    menu.On<InsufficientFundsSignal>(&MainMenuAudioController::OnInsufficientFunds);
    menu.On<StarGainSignal>(&MainMenuAudioController::OnStarGain);
    menu.On<ActiveRevengeListRequestSignal>(&MenuMessagingController::OnActiveRevengeListRequest);
    menu.On<NewsRequestSignal>(&MenuMessagingController::OnNewsRequest);
    menu.On<MerrinsGiftClaimRequestSignal>(&MenuMessagingController::OnMerrinsGiftClaimRequest);
    menu.On<LeaderboardRequestSignal>(&MenuMessagingController::OnLeaderboardRequest);
    menu.On<SentFacebookTokenSuccess>(&MenuMessagingController::OnFacebookStatusLoginRequest);
    menu.On<SendChallengeRequestSignal>(&MenuMessagingController::OnChallengeRequest);
    menu.On<SendChallengeCancelRequestSignal>(&MenuMessagingController::OnChallengeCancelRequest);
    menu.On<FacebookStatusLogoutSignal>(&MenuMessagingController::OnFacebookStatusLogoutRequest);
    menu.On<ConnectionStateChangeSignal>(&ConstructionManager::OnConnectionStateChange);
    menu.On<ConnectionStateChangeSignal>(&MainScreenData::OnConnectionStateChange);
    menu.On<ChallengeInvitationAnswerSignal>(&MenuMessagingController::OnChallengeInvitationAnswer);
    menu.On<RewardedAdRequestSignal>(&MenuMessagingController::OnRewardedAdRequest);
}

}  // namespace

void InstallBindings(Engine::Scene& scene) {
    const MainMenuScene views = BuildMainMenuScene(scene);
    scene.AddObject("SceneLoadInformer").AddComponent<SceneLoadInformer>(SceneType::MainMenu);
    PerformBindings(scene, views);
    BindSignals(scene.Container(), views);
}

}  // namespace Skerrow::Game::Injection::MainMenuInstaller
