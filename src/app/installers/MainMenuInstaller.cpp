/*
 * Composes the main menu: its islands, its interface, and the long table of rows that links
 * signals to the views and controllers that answer them. InstallBindings builds the views first,
 * because the bindings, the pools' parents and the rows all draw on that one MainMenuScene value.
 * Requests from the player mostly leave through MenuMessagingController, and responses and state
 * changes come back as signals to the views, the audio and the analytics. A running tutorial adds
 * its own controller and rows at the very end, behind the shared ones.
 */
#include "app/installers/MainMenuInstaller.h"

#include "analytics/game/menu/KTrackMainMenuAnalyticsController.h"
#include "engine/di/Pool.h"
#include "game/model/app/TutorialData.h"
#include "game/model/islands/ConstructionManager.h"
#include "game/model/signals/SocialLoginSignals.h"
#include "messaging/MenuMessagingController.h"
#include "scenes/developer/DeveloperOverlays.h"
#include "scenes/meta/MainMenuScene.h"
#include "scenes/meta/islands/IslandTemplates.h"
#include "shell/audio/MainMenuAudioController.h"
#include "shell/flow/SceneLoadInformer.h"
#include "shell/privacy/TosPpController.h"
#include "ui/meta/attack/CameraView.h"
#include "ui/meta/building/ConstructionTimeoutController.h"
#include "ui/meta/building/ConstructionViewsManager.h"
#include "ui/meta/building/DamagedDecorManager.h"
#include "ui/meta/building/DecorPreviewView.h"
#include "ui/meta/building/IslandSignsManager.h"
#include "ui/meta/friends/LeaderboardEntryView.h"
#include "ui/meta/hud/MainScreenBackController.h"
#include "ui/meta/news/NewsEntryView.h"
#include "ui/meta/revenge/RevengeEntryView.h"
#include "ui/meta/rewards/RewardCoinFlowManager.h"
#include "ui/meta/rewards/StarViewsManager.h"
#include "ui/meta/state/MainScreenDataSignalsAdapter.h"
#include "ui/meta/tutorial/MenuTutorialController.h"

namespace Skerrow::Game::Injection::MainMenuInstaller {
namespace {

using namespace Controllers;
using namespace Scenes;
using namespace Views;
using Analytics::MainMenu::MainMenuAnalyticsController;
using Controllers::Network::Socket::MenuMessagingController;

// These limits size the pools below. They are passed as they stand, so each should cover as many
// views of its kind as are meant to be in use together.
constexpr int MaxIslandSignAmount = 10;
constexpr int MaxStarAmount = 5;
constexpr int MaxConstructionAmount = 5;
constexpr int MaxThemeRewardCoinAmount = 10;
// Shared by the revenge, news and leaderboard lists, so a change made for one of them resizes the
// pools of all three.
constexpr int ListRowAmount = 20;

// Binds the islands and what is shown on or around them. The star counter is passed in separately
// because it belongs to the status view, which is part of the interface and not of
// MainMenuIslands.
void BindIslands(Engine::Scene& scene, const MainMenuIslands& islands, Engine::RectTransform& starCounter) {
    Engine::Container& menu = scene.Container();
    Engine::BindPool<BuildSignView>(scene, MaxIslandSignAmount, BuildBuildSign);
    Engine::BindPool<StarView>(scene, MaxStarAmount, BuildStar);
    // Construction views are placed under the same parent as the carousel's islands. The signs,
    // stars and reward coins are given no parent here.
    Engine::BindPool<ConstructionView>(scene, MaxConstructionAmount, BuildConstruction,
                                       islands.Carousel.IslandsParent());
    // Damage markers come from a factory with no count, built by the same function that the card
    // table uses for its own markers.
    Engine::BindFactory<DamagedDecorView>(scene, BuildDamageMarker);
    Engine::BindPool<RewardCoinView>(scene, MaxThemeRewardCoinAmount, BuildRewardCoin);
    menu.Bind<IslandSignsManager>();
    // The counter is bound as a plain RectTransform, a type that many views could ask for. OnlyFor
    // makes sure that StarViewsManager alone receives it.
    menu.Bind(starCounter).OnlyFor<StarViewsManager>();
    menu.Bind<StarViewsManager>();
    menu.Bind<ConstructionViewsManager>();
    menu.Bind<DamagedDecorManager>();
    menu.Bind(islands.Carousel);
    menu.Bind<DecorPreviewView>().WithRoles();
    menu.Bind<ConstructionTimeoutController>().WithRoles();
    menu.Bind(islands.ThemeApplier);
    menu.Bind(islands.TargetIsland);
    menu.Bind(islands.BuildPanel);
    menu.Bind(islands.Map);
    menu.Bind(islands.PhotoBooth);
    menu.Bind<CameraView>().WithRoles();
    menu.Bind<RewardCoinFlowManager>().WithRoles();
}

// Binds the views that other classes may ask the container for. Some views are left out on purpose
// of lookup by type and are known only to the signal rows, which receive them directly: LegalView,
// InviteView and MatchMakingView are examples. A class that starts to need one of those has to
// have it bound here first.
void BindInterface(Engine::Scene& scene, const MainMenuInterface& ui) {
    Engine::Container& menu = scene.Container();
    menu.Bind(ui.Hud.PlayButtonView);
    menu.Bind(ui.LoadingTexture);
    menu.Bind(ui.CollectView);
    menu.Bind(ui.TosPpUpdateView);
    menu.Bind(ui.Dimmer);
    // The entries are pooled under the revenge list's row parent. RevengeView itself is not bound,
    // only used for its parent here and as a receiver in the rows; the news and leaderboard lists
    // follow the same pattern.
    Engine::BindPool<RevengeEntryView>(scene, ListRowAmount, BuildRevengeEntry, ui.RevengeView.RowParent());
    menu.Bind(ui.FeedbackView);
    menu.Bind(ui.NicknameSetterView);
    menu.Bind(ui.Hud.StatusView);
    menu.Bind(ui.Hud.BottomView);
    menu.Bind(ui.SettingsView);
    menu.Bind<PopupManager>();
    // The rows refer to the base class, so the implementation is named in this one place.
    menu.Bind<MainMenuAnalyticsController, Analytics::MainMenu::KTrackMainMenuAnalyticsController>().Ticked().Eager();
    menu.Bind<MainScreenBackController>().WithRoles().Eager();
    menu.Bind(ui.ReconnectText);
    menu.Bind(ui.Tooltip);
    menu.Bind(ui.Hud.StartView);
    Engine::BindPool<NewsEntryView>(scene, ListRowAmount, BuildNewsEntry, ui.NewsView.RowParent());
    menu.Bind(ui.Hud.RewardTargets);
    Engine::BindPool<LeaderboardEntryView>(scene, ListRowAmount, BuildLeaderboardEntry, ui.LeaderboardView.RowParent());
    menu.Bind(ui.FadingText);
    menu.Bind(ui.AdRewardEnergyView);
    menu.Bind(ui.ChallengeInvitationView);
}

// Runs before BindSignals, so that the services are bound by the time the rows mention them. It
// also joins the two halves of the scene, by handing the status view's star target to BindIslands.
void PerformBindings(Engine::Scene& scene, const MainMenuScene& views) {
    Engine::Container& menu = scene.Container();
    menu.Bind<ConstructionManager>();
    BindIslands(scene, views.Islands, views.Interface.Hud.StatusView.StarTarget());
    menu.Bind(views.Stage.UiCamera);
    menu.Bind<MainScreenData>();
    menu.Bind<MainScreenDataSignalsAdapter>().Eager();
    menu.Bind<MainMenuAudioController>().Eager();
    menu.Bind(views.Stage.Canvas);
    BindInterface(scene, views.Interface);
}

/// The handlers of one signal run in the order of their rows.
void BindSignals(Engine::Container& menu, const MainMenuScene& views) {
    // Two forms of row are mixed below. A row with a view in front delivers to that very object,
    // while a row with only a method leaves it to the container to supply the receiver by its
    // class. For the second form the class needs a binding that this container can reach.
    const MainMenuInterface& ui = views.Interface;
    const Hud& hud = ui.Hud;
    const MainMenuIslands& islands = views.Islands;

    // Signs react to a spawned island before the damage markers do; the marker row for the same
    // signal stands a little further down.
    menu.On<MainScreenIslandSpawnedSignal>(&IslandSignsManager::OnIslandSpawn);
    // This signal has the most receivers in the table, twelve in all: build panel, construction
    // views, messaging, damage markers, play button, signs, decor preview, timeout, bottom bar,
    // audio, tooltip and analytics, in that order. The tutorial's controller comes thirteenth when
    // it is bound. Messaging is third, so the handlers of the panel and the construction views
    // have run before its own.
    menu.On<ConstructionFlowStateChangeSignal>(islands.BuildPanel, &BuildPanel::OnConstructionFlowStateChange);
    menu.On<ConstructionFlowStateChangeSignal>(&ConstructionViewsManager::OnConstructionFlowStateChange);
    // The status view counts on IncrementStarSignal and has no row for StarGainSignal. A gain goes
    // to StarViewsManager, the audio, the map and the analytics, so sending only StarGainSignal
    // does not call the counter from here.
    menu.On<IncrementStarSignal>(hud.StatusView, &MainScreenStatusView::OnIncrementStar);
    menu.On<StarGainSignal>(&StarViewsManager::OnStarGain);
    menu.On<PlayerCurrentIslandChangedSignal>(islands.Carousel, &MainScreenIslandsView::OnCurrentIslandChanged);
    menu.On<MainScreenIslandSpawnedSignal>(&DamagedDecorManager::OnMainScreenIslandSpawned);
    menu.On<ConstructionFlowStateChangeSignal>(&MenuMessagingController::OnConstructionFlowStateChange);
    menu.On<RevengeRequestSignal>(&MenuMessagingController::OnRevengeRequest);
    menu.On<ConstructionFlowStateChangeSignal>(&DamagedDecorManager::OnConstructionFlowStateChange);
    menu.On<ActiveConstructionAmountChangedSignal>(hud.PlayButtonView,
                                                   &MainScreenPlayButtonView::OnActiveConstructionAmountChange);
    menu.On<ConstructionFlowStateChangeSignal>(hud.PlayButtonView,
                                               &MainScreenPlayButtonView::OnConstructionFlowStateChangeSignal);
    menu.On<ConstructionFlowStateChangeSignal>(&IslandSignsManager::OnConstructionFlowStateChange);
    // ConstructionManager takes the start and the confirmation of a construction, but not the
    // state changes in between, which go to the twelve receivers of
    // ConstructionFlowStateChangeSignal.
    menu.On<StartConstructionFlowSignal>(&ConstructionManager::OnStartConstructionFlow);
    menu.On<ConstructionConfirmedSignal>(&ConstructionManager::OnConstructionConfirmed);
    menu.On<ConstructionFlowStateChangeSignal>(&DecorPreviewView::OnConstructionFlowStateChange);
    menu.On<ConstructionFlowStateChangeSignal>(&ConstructionTimeoutController::OnConstructionFlowStateChange);
    menu.On<PlayerCurrentIslandChangedSignal>(islands.NewIslandUnlock, &NewIslandUnlockView::OnCurrentIslandChanged);
    menu.On<RewardGainSignal>(islands.NewIslandUnlock, &NewIslandUnlockView::OnRewardGain);
    menu.On<NextIslandButtonClickedSignal>(islands.NewIslandUnlock, &NewIslandUnlockView::OnNextIslandButtonClicked);
    // Four views take a status refresh: the status view, the start view, the bottom bar and then
    // the revenge list.
    menu.On<MainScreenStatusRefreshSignal>(hud.StatusView, &MainScreenStatusView::OnStatusRefresh);
    menu.On<MainScreenStatusRefreshSignal>(hud.StartView, &MainScreenStartView::OnStatusRefresh);
    // A claim makes a round trip. The request goes to messaging, and the views react only to the
    // separate confirmed signal: first the island unlock, then the collect view, later the audio
    // and the analytics.
    menu.On<RewardClaimRequestSignal>(&MenuMessagingController::OnRewardClaimRequest);
    menu.On<RewardClaimConfirmedSignal>(islands.NewIslandUnlock, &NewIslandUnlockView::OnRewardClaim);
    menu.On<RewardClaimConfirmedSignal>(ui.CollectView, &CollectView::OnClaimConfirmed);
    // A change of the screen's state passes through the carousel, target island, play button,
    // collect view, bottom bar and status view. The root view is the seventh and last, so it
    // reacts when the parts have already been told.
    menu.On<MainScreenStateChangeSignal>(islands.Carousel, &MainScreenIslandsView::OnMainScreenStateChange);
    menu.On<MainScreenStateChangeSignal>(islands.TargetIsland, &MainScreenTargetIslandView::OnMainScreenStateChange);
    menu.On<MainScreenStateChangeSignal>(hud.PlayButtonView, &MainScreenPlayButtonView::OnMainScreenStateChange);
    // Attack and raid have separate requests but share AttackRaidConfirmedSignal as their answer.
    // It reaches the target island, the bottom bar, the revenge list, the matchmaking view and
    // finally the analytics.
    menu.On<AttackRequestSignal>(&MenuMessagingController::OnAttackRequest);
    menu.On<RaidRequestSignal>(&MenuMessagingController::OnRaidRequest);
    menu.On<AttackRaidConfirmedSignal>(islands.TargetIsland, &MainScreenTargetIslandView::OnAttackRaidConfirmed);
    menu.On<MainScreenStateChangeSignal>(ui.CollectView, &CollectView::OnMainScreenStateChange);
    menu.On<IslandDamagedSignal>(&DamagedDecorManager::OnIslandDamaged);
    menu.On<MainScreenTargetIslandSpawnedSignal>(&DamagedDecorManager::OnMainScreenTargetIslandSpawned);
    menu.On<MainScreenStatusRefreshSignal>(hud.BottomView, &MainScreenBottomView::OnMainScreenStatusRefresh);
    menu.On<MainScreenStateChangeSignal>(hud.BottomView, &MainScreenBottomView::OnMainScreenStateChange);
    menu.On<ConstructionFlowStateChangeSignal>(hud.BottomView, &MainScreenBottomView::OnConstructionFlowStateChange);
    menu.On<ActiveConstructionAmountChangedSignal>(hud.BottomView,
                                                   &MainScreenBottomView::OnActiveConstructionAmountChange);
    menu.On<AttackRaidConfirmedSignal>(hud.BottomView, &MainScreenBottomView::OnAttackRaidConfirmed);
    // One message view serves three unrelated signals, each through a method of its own.
    menu.On<NoSuitableIslandsFoundSignal>(ui.MidScreenMessageView, &MidScreenMessageView::OnNoSuitableIslandsFound);
    menu.On<MainScreenStateChangeSignal>(hud.StatusView, &MainScreenStatusView::OnMainScreenStateChange);
    menu.On<MatchmakingSignal>(ui.MatchMakingView, &MatchMakingView::OnMatchmaking);
    menu.On<MainScreenStatusRefreshSignal>(ui.RevengeView, &RevengeView::OnStatusRefresh);
    menu.On<RevengeAmountRefreshSignal>(ui.RevengeView, &RevengeView::OnRevengeAmountRefresh);
    menu.On<TakeRevengeErrorSignal>(ui.MidScreenMessageView, &MidScreenMessageView::OnTakeRevengeError);
    menu.On<ChallengeInvitationErrorToMessageViewSignal>(ui.MidScreenMessageView,
                                                         &MidScreenMessageView::OnUserHasNoEnergyForChallenge);
    menu.On<AttackRaidAnimationInitiatedSignal>(&MainMenuAudioController::OnAttackRaidAnimationInitiated);
    menu.On<UpdatedTosPpAcceptedSignal>(&ITosPpController::UpdatedTosPpAccepted);
    // The controller behind the interface hears of the update before the settings and legal views,
    // whose rows come much later. Put above it, those views would run before the controller had
    // handled the update.
    menu.On<TosPpUpdateSignal>(&ITosPpController::UpdateShowTosPp);
    menu.On<NewIslandUnlockAnimationEventSignal>(&MainMenuAudioController::OnNewIslandUnlockAnimationEvent);
    menu.On<ConstructionFlowStateChangeSignal>(&MainMenuAudioController::OnConstructionFlowStateChange);
    menu.On<MatchmakingSignal>(&MainMenuAudioController::OnMatchmaking);
    menu.On<FeedbackResponseSignal>(ui.FeedbackView, &FeedbackView::OnFeedbackResponse);
    // The play button is the last to hear of matchmaking, after the matchmaking view and the
    // audio.
    menu.On<MatchmakingSignal>(hud.PlayButtonView, &MainScreenPlayButtonView::OnMatchMaking);
    menu.On<RewardClaimConfirmedSignal>(&MainMenuAudioController::OnRewardClaimConfirmed);
    menu.On<IslandSwipeSignal>(&MainMenuAudioController::OnIslandSwipe);
    // Insufficient funds produce a sound first, then the tooltip, and last a call to the invite
    // view.
    menu.On<InsufficientFundsSignal>(&MainMenuAudioController::OnInsufficientFunds);
    menu.On<StarGainSignal>(&MainMenuAudioController::OnStarGain);
    menu.On<ActiveRevengesResultSignal>(ui.RevengeView, &RevengeView::OnReceivedRevengeData);
    // The bottom bar gets the count of revenges and the list view gets the result itself, by two
    // different signals. RevengeAmountRefreshSignal goes to both, the list view first.
    menu.On<ActiveRevengeCountSignal>(hud.BottomView, &MainScreenBottomView::OnActiveRevengeCountChange);
    menu.On<ActiveRevengeListRequestSignal>(&MenuMessagingController::OnActiveRevengeListRequest);
    menu.On<RevengeAmountRefreshSignal>(hud.BottomView, &MainScreenBottomView::OnRevengeAmountRefresh);
    menu.On<AttackRaidConfirmedSignal>(ui.RevengeView, &RevengeView::OnAttackConfirmed);
    menu.On<AttackRaidConfirmedSignal>(ui.MatchMakingView, &MatchMakingView::OnAttackRaidConfirmed);
    menu.On<InsufficientFundsSignal>(hud.TooltipView, &MainScreenTooltipView::OnInsufficientFunds);
    menu.On<ConstructionFlowStateChangeSignal>(hud.TooltipView, &MainScreenTooltipView::OnConstructionFlowStateChange);
    // Nine views hear of a connection change before ConstructionManager and MainScreenData do. A
    // view that reads MainScreenData in its handler therefore sees it as it was before the data's
    // own handler ran. The analytics follow, and then the tutorial if it is bound.
    menu.On<ConnectionStateChangeSignal>(hud.PlayButtonView, &MainScreenPlayButtonView::OnConnectionStateChange);
    menu.On<ConnectionStateChangeSignal>(islands.Carousel, &MainScreenIslandsView::OnConnectionStateChange);
    menu.On<IslandViewsRespawnSignal>(&IslandSignsManager::OnIslandViewsRespawn);
    menu.On<IslandViewsRespawnSignal>(islands.NewIslandUnlock, &NewIslandUnlockView::OnIslandViewsRespawn);
    menu.On<ConnectionStateChangeSignal>(ui.ReconnectText, &ReconnectText::OnConnectionStateChange);
    menu.On<NewsResponseSignal>(ui.NewsView, &NewsView::OnNewsResponse);
    menu.On<NewsRequestSignal>(&MenuMessagingController::OnNewsRequest);
    // The setter view is told of the response first, then the carousel and the settings. The
    // request has just one row here, and that one is for the analytics.
    menu.On<NicknameChangeResponseSignal>(ui.NicknameSetterView,
                                          &MainScreenNicknameSetterView::OnNicknameChangeConfirm);
    menu.On<NicknameChangeResponseSignal>(islands.Carousel, &MainScreenIslandsView::OnNicknameChangeResponse);
    menu.On<OnFacebookLoginSignal>(islands.Carousel, &MainScreenIslandsView::OnFacebookLogin);
    menu.On<FacebookStatusLogoutSignal>(islands.Carousel, &MainScreenIslandsView::OnFacebookLogout);
    menu.On<ConnectionStateChangeSignal>(hud.BottomView, &MainScreenBottomView::OnConnectionStateChange);
    menu.On<ConnectionStateChangeSignal>(hud.StatusView, &MainScreenStatusView::OnConnectionStateChange);
    menu.On<OpenNicknameViewSignal>(ui.NicknameSetterView, &MainScreenNicknameSetterView::Show);
    menu.On<MerrinsGiftInitiateSignal>(ui.MerrinsGiftView, &MerrinsGiftView::OnMerrinsGiftInitiate);
    menu.On<MerrinsGiftClaimResponseSignal>(ui.MerrinsGiftView, &MerrinsGiftView::OnMerrinsGiftClaimResponse);
    menu.On<MerrinsGiftClaimRequestSignal>(&MenuMessagingController::OnMerrinsGiftClaimRequest);
    menu.On<LeaderboardRequestSignal>(&MenuMessagingController::OnLeaderboardRequest);
    menu.On<SentFacebookTokenSuccess>(&MenuMessagingController::OnFacebookStatusLoginRequest);
    // Messaging handles a challenge before the leaderboard turns its challenge buttons passive,
    // and a cancel before they become active again. The two pairs mirror each other, so a change
    // to one usually calls for the same in the other.
    menu.On<SendChallengeRequestSignal>(&MenuMessagingController::OnChallengeRequest);
    menu.On<SendChallengeCancelRequestSignal>(&MenuMessagingController::OnChallengeCancelRequest);
    menu.On<MainScreenStateChangeSignal>(hud.RootView, &MainScreenView::OnMainScreenStateChange);
    menu.On<StarGainSignal>(islands.Map, &MapView::OnStarGain);
    menu.On<ConnectionStateChangeSignal>(ui.MerrinsGiftView, &MerrinsGiftView::OnConnectionStateChange);
    menu.On<FacebookStatusSignal>(ui.SettingsView, &SettingsView::FacebookStatus);
    menu.On<FacebookStatusSignal>(ui.LeaderboardView, &LeaderboardView::FacebookStatus);
    menu.On<NicknameChangeResponseSignal>(ui.SettingsView, &SettingsView::OnNicknameChangeResponse);
    menu.On<TosPpUpdateSignal>(ui.SettingsView, &SettingsView::OnTosPPUpdated);
    menu.On<TosPpUpdateSignal>(ui.LegalView, &LegalView::OnTosPPUpdated);
    menu.On<ConnectionStateChangeSignal>(ui.NewsView, &NewsView::OnConnectionStateChange);
    menu.On<ConnectionStateChangeSignal>(hud.StartView, &MainScreenStartView::OnConnectionStateChange);
    menu.On<LeaderboardResponseSignal>(ui.LeaderboardView, &LeaderboardView::OnLeaderboardResponse);
    menu.On<FriendStatusChangeSignal>(ui.LeaderboardView, &LeaderboardView::UpdateFriendStatus);
    menu.On<SendChallengeRequestSignal>(ui.LeaderboardView, &LeaderboardView::SetPassiveAllChallengeButtons);
    menu.On<SendChallengeCancelRequestSignal>(ui.LeaderboardView, &LeaderboardView::SetActiveAllChallengeButtons);
    // A confirmed answer reaches the leaderboard first and the invitation view second, while an
    // error goes only to the leaderboard.
    menu.On<ChallengeInvitationAnswerConfirmedSignal>(ui.LeaderboardView, &LeaderboardView::ChallengeInvitationAnswer);
    menu.On<ChallengeInvitationErrorSignal>(ui.LeaderboardView, &LeaderboardView::ChallengeInvitationError);
    menu.On<ConnectionStateChangeSignal>(ui.LeaderboardView, &LeaderboardView::OnConnectionStateChange);
    // FacebookStatusLogoutSignal, which the carousel also takes, is a different type from the
    // FacebookLogoutSignal reported to the analytics below. Sending one does not stand in for the
    // other.
    menu.On<FacebookStatusLogoutSignal>(&MenuMessagingController::OnFacebookStatusLogoutRequest);
    menu.On<ConnectionStateChangeSignal>(&ConstructionManager::OnConnectionStateChange);
    // Last of the shared receivers apart from the analytics, so handlers above this row run before
    // the data has taken in the change.
    menu.On<ConnectionStateChangeSignal>(&MainScreenData::OnConnectionStateChange);
    menu.On<ChallengeInvitationReceivedSignal>(ui.ChallengeInvitationView,
                                               &ChallengeInvitationView::OnChallengeReceived);
    menu.On<ChallengeInvitationAnswerSignal>(&MenuMessagingController::OnChallengeInvitationAnswer);
    menu.On<ChallengeInvitationAnswerConfirmedSignal>(ui.ChallengeInvitationView,
                                                      &ChallengeInvitationView::OnChallengeAnswerConfirm);
    menu.On<InvitePanelSignal>(ui.InviteView, &InviteView::OnShowInvitePanel);
    menu.On<RewardedAdRequestSignal>(&MenuMessagingController::OnRewardedAdRequest);
    menu.On<InsufficientFundsSignal>(ui.InviteView, &InviteView::OnInsufficientFunds);
    menu.On<LegalPanelSignal>(ui.LegalView, &LegalView::OnLegalPanel);
    menu.On<CCPAStateChangeSignal>(ui.LegalView, &LegalView::OnCCPAStateChange);
    menu.On<ShowTosPpUpdateViewSignal>(ui.TosPpUpdateView, &TosPpUpdateView::ShowTosPpUpdateView);
    menu.On<SceneChangeCompleteSignal>(ui.AdRewardEnergyView, &AdRewardEnergyView::OnSceneChangeComplete);
    // The analytics rows close the table, so for each signal they share with a view or controller
    // above, those have already reacted when the event is reported.
    menu.On<RewardClaimConfirmedSignal>(&MainMenuAnalyticsController::OnRewardClaimConfirm);
    menu.On<StarGainSignal>(&MainMenuAnalyticsController::OnStarGain);
    menu.On<ConnectionStateChangeSignal>(&MainMenuAnalyticsController::OnConnectionStateChange);
    menu.On<AttackRaidConfirmedSignal>(&MainMenuAnalyticsController::OnAttackRaidConfirm);
    menu.On<ConstructionFlowStateChangeSignal>(&MainMenuAnalyticsController::OnConstructionFlowStateChange);
    menu.On<NicknameChangeRequestSignal>(&MainMenuAnalyticsController::OnNicknameSet);
    menu.On<MerrinsGiftClaimResponseSignal>(&MainMenuAnalyticsController::OnMerrinsGiftClaim);
    menu.On<SendFacebookConnectKTrackEvent>(&MainMenuAnalyticsController::OnFacebookConnect);
    menu.On<FacebookLogoutSignal>(&MainMenuAnalyticsController::OnFacebookLogout);
    menu.On<ChallengeKtrackSignal>(&MainMenuAnalyticsController::OnChallengeAction);
    menu.On<InvitePanelSignal>(&MainMenuAnalyticsController::OnInvitePanelEvent);
    menu.On<NewsResponseSignal>(&MainMenuAnalyticsController::OnNewsResponse);
}

// Called after BindSignals, so the tutorial's controller reacts last to the signals it shares with
// the menu. By the time it sees a construction change, for example, the build panel and the bottom
// bar have handled it.
void BindTutorial(Engine::Container& menu) {
    using namespace Controllers::Tutorial;
    menu.Bind<TutorialOverlay>();
    menu.Bind<TutorialMainScreen>();
    menu.Bind<MenuTutorialController>().WithRoles().Eager();
    menu.On<ConstructionFlowStateChangeSignal>(&MenuTutorialController::OnConstructionFlowStateChange);
    menu.On<ConstructionAnsweredSignal>(&MenuTutorialController::OnConstructionAnswered);
    menu.On<ConnectionErrorSignal>(&MenuTutorialController::OnConnectionError);
    menu.On<ConnectionStateChangeSignal>(&MenuTutorialController::OnConnectionStateChange);
}

}  // namespace

void InstallBindings(Engine::Scene& scene) {
    // The views must exist before anything else here, since the bindings and the rows both refer
    // to them.
    const MainMenuScene views = BuildMainMenuScene(scene);
    scene.AddObject("SceneLoadInformer").AddComponent<SceneLoadInformer>(SceneType::MainMenu);
    AddMainScreenOverlay(scene);
    PerformBindings(scene, views);
    BindSignals(scene.Container(), views);
    // The state is read once, after the shared rows are in place. A tutorial that begins or ends
    // while the menu is open neither adds nor removes these bindings. The card table applies the
    // same test, where any state but Inactive selects the tutorial's game.
    if (scene.Container().Resolve<TutorialData>().State() != TutorialState::Inactive) BindTutorial(scene.Container());
}

}  // namespace Skerrow::Game::Injection::MainMenuInstaller
