/*
 * Wires up the common scene: its services, data, controllers and the signals that connect them.
 * InstallBindings declares the signals, builds the views, binds classes, connects signals to their
 * handlers and finally prepares the social SDK. Bindings made through project go into the parent
 * container, those made through scene into the scene's own. Order matters, because some objects
 * are resolved in the middle of the binding, and what they depend on has to be bound by then.
 */
#include "app/installers/CommonInstaller.h"

#include "analytics/game/KTrackAnalyticsController.h"
#include "analytics/game/ads/KTrackAdsAnalyticsController.h"
#include "analytics/game/attribution/AdjustController.h"
#include "analytics/game/attribution/AdjustInitializer.h"
#include "analytics/game/common/KTrackCommonAnalyticsController.h"
#include "app/installers/SignalDeclarations.h"
#include "engine/assets/Assets.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Scene.h"
#include "game/foundation/ApplicationEventHandler.h"
#include "game/foundation/audio/AudioMixerService.h"
#include "game/model/adapters/SignalsAdapters.h"
#include "game/model/ads/MoPubAdManager.h"
#include "game/model/ads/MoPubAdUnitsData.h"
#include "game/model/ads/SkerrowAdData.h"
#include "game/model/app/CCPAData.h"
#include "game/model/app/CachedData.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/app/GamePrefsManager.h"
#include "game/model/app/GameServerData.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"
#include "game/model/app/SettingsData.h"
#include "game/model/app/StartupData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/challenges/ChallengeManager.h"
#include "game/model/islands/IslandDefinitionData.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/social/LeaderboardData.h"
#include "game/model/social/NewsData.h"
#include "game/model/table/TableData.h"
#include "game/model/table/TimerData.h"
#include "game/model/table/TurnData.h"
#include "game/model/user/CredentialData.h"
#include "game/model/user/MyUserData.h"
#include "game/protocol/client/SkerrowTransportClient.h"
#include "messaging/MenuMessagingController.h"
#include "messaging/NetworkBindings.h"
#include "messaging/SkerrowMessageProxy.h"
#include "messaging/SocketConnectionController.h"
#include "platform/attribution/IAttributionSdk.h"
#include "platform/push/IPushSdk.h"
#include "scenes/startup/StartupScenes.h"
#include "shell/ads/AdsController.h"
#include "shell/ads/InterstitialAdsController.h"
#include "shell/ads/MoPubController.h"
#include "shell/audio/GeneralAudioController.h"
#include "shell/flow/ConnectionStateController.h"
#include "shell/notifications/GameNotificationsManager.h"
#include "shell/notifications/LocalNotificationsController.h"
#include "shell/notifications/RemotePushPlayerIdController.h"
#include "shell/privacy/GDPRManager.h"
#include "shell/privacy/GDPRPinProvider.h"
#include "shell/privacy/TosPpController.h"
#include "shell/privacy/VaroController.h"
#include "shell/sdk/KorvanePackageProvider.h"
#include "shell/sharing/ConnectorsHolder.h"
#include "shell/social/DeeplinkController.h"
#include "shell/social/FacebookController.h"
#include "shell/web/SumologicUtils.h"
#include "shell/web/WebController.h"
#include "shell/webview/WebViewConnector.h"
#include "ui/meta/islands/IslandDecorManager.h"
#include "ui/meta/islands/IslandViewsManager.h"
#include "ui/meta/themes/IslandThemeManager.h"
#include "ui/meta/themes/ThemeParticleManager.h"
#include "ui/meta/themes/ThemeTweenManager.h"
#include "ui/table/avatars/FacebookAvatarsManager.h"
#include "ui/table/connection/WebLoginErrorView.h"
#include "ui/table/tutorial/TutorialController.h"

namespace Skerrow::Game::Injection::CommonInstaller {

using namespace Controllers;
using namespace Controllers::Network::Socket;
using namespace Controllers::Web;
using namespace Notifications;
using Analytics::AdjustController;
using Analytics::Ads::AdsAnalyticsController;
using Analytics::Common::CommonAnalyticsController;
using Engine::Container;
using Tarnwick::Audio::AudioMixerService;
using Views::Screens::WebLoginErrorView;

namespace {

// These values are fixed in code and do not depend on the deployment settings, so another timeout
// or number of attempts means a change here.
TransportSettings SocketSettings() {
    using Base::TimeSpan;
    namespace Protocol = Skerrow::Network::Socket::Protocol;
    return {.ServiceTimeout = TimeSpan::FromSeconds(30),
            .PingTimeout = TimeSpan::FromSeconds(10),
            .PingInterval = TimeSpan::FromSeconds(10),
            .ReconnectionStrategy = Protocol::ReconnectionStrategy::Arithmetic,
            .ReconnectionInterval = TimeSpan::FromSeconds(5),
            .MaxReconnectionAttempts = 10,
            .TransportBufferSize = 65536,
            .WebSocketMode = Protocol::WebSocketMode::String};
}

/// Each cue has one sound, whose key is the cue's name.
AudioClipEntryDataHolder SoundTable() {
    AudioClipEntryDataHolder table;
    // The table follows the enumeration, so a new cue needs no line here, but it does need a sound
    // stored under its enumerator's name. None is the one enumerator without an entry.
    for (const AudioClipType type : Base::EnumValues<AudioClipType>()) {
        if (type == AudioClipType::None) continue;
        const Tarnwick::Audio::ClipBank bank{.Clips = {Engine::Assets::GetSound(Base::EnumName(type))}};
        table.AudioClipEntries.push_back({type, {.Banks = {bank}}});
    }
    return table;
}

// Binds the connection from the settings up to the message proxy. The proxy is resolved on the
// last line, so whatever it takes has to be bound before that line or before this call.
void BindSocketClient(Container& project, Container& scene) {
    project.BindValue(SocketSettings());
    project.Bind<ConnectionData>();
    project.Bind<SkerrowTransportClient>().As<TransportClientBase>().Eager();
    // The client is bound in the project, and the scene gets an alias of that binding. The ticking
    // is asked for on the alias and not on the client's own binding, so this line must stay for
    // the client to be ticked.
    scene.Alias<SkerrowTransportClient>().Ticked().Eager();
    project.Bind<SocketConnectionController>().Eager();
    project.Bind<SkerrowMessageProxy>().Resolve();  // Now, to be the second that hears of a scene change.
}

// Of these classes only WebController is marked Eager. It is also the only one of them that
// PerformSignalBindings names, so signals that lead to a web request go through it and not
// straight to a handler.
void BindWebClient(Container& project) {
    project.Bind<WebServices>();
    project.Bind<SumologicUtils>();
    project.Bind<DeviceTokenWebHandler>();
    project.Bind<PlayerTokenWebHandler>();
    project.Bind<KorvaneConnectionWebHandler>();
    project.Bind<GameServerWebHandler>();
    project.Bind<LoginHandlers>();
    project.Bind<FeedbackWebHandler>();
    project.Bind<ChangeNicknameWebHandler>();
    project.Bind<RemotePushPlayerIdWebHandler>();
    project.Bind<FacebookTokenWebHandler>();
    project.Bind<FriendDeeplinkWebHandler>();
    project.Bind<FriendDeeplinkAdjustWebHandler>();
    project.Bind<OneShotHandlers>();
    project.Bind<WebController>().Eager();
}

// Binds the classes of the common scene. Lines ending in Resolve need the most care when moved:
// they create the object during this call, so its dependencies must be bound further up or before
// the call. The mixer already exists as a component and is only passed in.
void PerformBindings(Container& project, Container& scene, AudioMixerService& audioMixerService) {
    // Resolved before any other binding of this function is made, so MyUserData cannot depend on a
    // class bound further down.
    project.Bind<MyUserData>().As<UserData>().Resolve();
    project.Bind<TosPpModel>();
    project.Bind<OpponentData>();
    project.Bind<CardData>();
    project.Bind<TurnData>();
    project.Bind<TimerData>();
    project.Bind<CredentialData>();
    project.Bind<Views::IslandDecorManager>();
    project.Bind<Views::IslandThemeManager>();
    project.Bind<Views::ThemeParticleManager>();
    project.Bind<Views::ThemeParticleLoader>();
    project.Bind<Views::ThemeTweenManager>();
    project.Bind<Views::IslandViewsManager>();
    project.Bind<IslandDefinitionData>();
    project.Bind<RewardsData>();
    project.Bind<ReconnectData>();
    project.Bind<SkerrowMeterData>();
    project.Bind<TutorialData>();
    scene.Bind<TutorialController>().Eager();
    scene.Bind<Analytics::KTrackAnalyticsController>().Eager();
    scene.Bind<AdjustController>().WithRoles().Eager();

    // Binds the existing component under its interface instead of having the container create one.
    // This comes before SettingsData is resolved below, as that sets the volumes.
    project.Bind(audioMixerService).As<Tarnwick::Audio::IAudioMixerService>();
    project.BindValue(SoundTable());
    project.Bind<AudioClipsData>();
    project.Bind<IGDPRManager, GDPRManager>().Eager();
    project.Bind<ITosPpController, TosPpController>().Eager();
    project.Bind<IGDPRPinProvider, GDPRPinProvider>().Eager();
    project.Bind<SettingsData>().Resolve();  // Now, to set the volumes before anything plays.
    scene.Bind<GeneralAudioController>().Eager();

    // Reads from the inside out: the provider is bound and resolved, then the dispatcher it
    // returns is bound as an object in its own right. Other classes can thus ask for the
    // dispatcher without knowing the provider. It also means that the provider is created during
    // installation, with only the bindings made so far.
    project.Bind(project.Bind<IKorvanePackageProvider, KorvanePackageProvider>().Resolve().ThreadDispatcher());
    project.Bind<IFacebookController, FacebookController>();
    project.Bind<ApplicationEventHandler>();
    project.Bind<Analytics::KTrackData>();
    project.Bind<NewsData>();
    // The signal lines name the general class, not the KTrack one, so another implementation can
    // be chosen here without touching them.
    scene.Bind<CommonAnalyticsController, Analytics::Common::KTrackCommonAnalyticsController>().Eager();
    scene.Bind<AdsAnalyticsController, Analytics::Ads::KTrackAdsAnalyticsController>().Eager();
    project.Bind<StartupData>();
    scene.Bind<LocalNotificationsController>().Eager();
    scene.Bind<RemotePushPlayerIdController>().Eager();
    scene.Bind<ConnectionStateController>().WithRoles().Eager();
    BindSocketClient(project, scene);
    BindWebClient(project);

    scene.Bind<MyUserDataSignalsAdapter>().Eager();
    project.Bind<CachedData>();
    project.Bind<LeaderboardData>();
    project.Bind<Views::FacebookTools::FacebookAvatarsManager>();
    project.Bind<ChallengeManager>().WithRoles();
    scene.Bind<ChallengeManagerSignalsAdapter>().Eager();
    scene.Bind<DeeplinkController>().Eager();
    scene.Bind<CCPADataSignalsAdapter>().Eager();
    scene.Bind<VaroController>().Eager();
    scene.Bind<SceneDataSignalsAdapter>().Eager();

    // The ad classes are bound under interfaces, so code that asks for the interface does not
    // depend on MoPub.
    project.Bind<IAdUnitsData, MoPubAdUnitsData>();
    project.Bind<ISkerrowAdManager, MoPubAdManager>();
    project.Bind<SkerrowAdData>();
    scene.Bind<AdsController>().Eager();
    scene.Bind<InterstitialAdsController>();
    BindMenuNetwork(project);
}

// Connects signals to methods. Where only a method is given, the object that handles the signal
// comes from the container, so its class must be bound. A signal may have several handlers:
// ConnectionStateChangeSignal has four, spread over this list, and each needs its own line.
void PerformSignalBindings(Container& scene, WebLoginErrorView& loginErrorView) {
    scene.On<AuthenticateRequestSignal>(&SocketConnectionController::Connect);
    scene.On<MatchmakingSignal>(&MenuMessagingController::OnMatchmaking);
    scene.On<DisconnectTransportClientSignal>(&SocketConnectionController::Disconnect);
    scene.On<RewardClaimConfirmedSignal>(&RewardsData::OnClaimRewardConfirmed);
    scene.On<ConnectionStateChangeSignal>(&ConnectionStateController::OnConnectionStateChange);
    scene.On<ConnectionFlowStartSignal>(&ConnectionStateController::OnConnectionFlowStart);
    scene.On<TutorialStateChangeSignal>(&TutorialController::OnTutorialStateChange);
    scene.On<ButtonClickedSignal>(&GeneralAudioController::OnButtonClick);
    scene.On<StandardPanelShowHideSignal>(&GeneralAudioController::OnStandardPanelShowHide);
    scene.On<FeedbackSignal>(&WebController::OnFeedback);
    scene.On<GameStartedSignal>(&CachedData::OnGameStart);
    scene.On<AttackRaidConfirmedSignal>(&CachedData::OnAttackRaidConfirm);
    scene.On<ConnectionStateChangeSignal>(&WebController::OnConnectionStateChange);
    scene.On<ConnectionErrorSignal>(&ConnectionStateController::OnWebStateErrorSignal);
    // The view was built with the scene and is not bound by this installer, so the object itself
    // is passed. It has to live as long as the connection does.
    scene.On<ConnectionErrorSignal>(loginErrorView, &WebLoginErrorView::OnWebError);
    scene.On<ConnectionStateChangeSignal>(loginErrorView, &WebLoginErrorView::OnConnectionStateChange);
    scene.On<SilentConnectSignal>(&WebController::OnSilentConnectRequired);
    scene.On<NicknameChangeRequestSignal>(&WebController::OnNicknameChangeRequest);
    scene.On<TutorialStepSignal>(&AdjustController::TrackFTUECompleted);
    scene.On<ThirdGameEndSignal>(&AdjustController::TrackThirdGameEnd);
    scene.On<FirstAttemptConnectionFailed>(&WebController::FirstAttemptConnectionFailedEvent);
    scene.On<RemotePlayerIdSignal>(&WebController::SendRemotePushPlayerId);
    scene.On<FacebookTokenSignal>(&WebController::SendFacebookToken);
    scene.On<SendDeeplinkRequestSignal>(&WebController::SendFriendDeeplinkRequest);
    scene.On<SendDeeplinkAdjustRequestSignal>(&WebController::SendFriendDeeplinkAdjustRequest);
    scene.On<RemotePlayerIdSentSignal>(&RemotePushPlayerIdController::OneSignalIdSentSuccessfully);
    scene.On<ConnectionStateChangeSignal>(&SkerrowMessageProxy::OnConnectionStateChange);
    // These lines name the interface because FacebookController is bound under
    // IFacebookController. The same holds for IGDPRManager further down.
    scene.On<FacebookLoginStartSignal>(&IFacebookController::Login);
    scene.On<CheckFacebookStatusSignal>(&IFacebookController::CheckFacebookStatus);
    scene.On<GetFacebookAccessTokenSignal>(&IFacebookController::GetAccessToken);
    scene.On<GetFacebookUserIdSignal>(&IFacebookController::GetUserId);
    scene.On<FacebookLogoutSignal>(&IFacebookController::Logout);
    scene.On<FriendInviteSignal>(&DeeplinkController::SendDeeplinkRequestIfNecessary);
    scene.On<GdprRequestDataFlowSignal>(&IGDPRManager::RequestDataFlow);
    scene.On<GameOverSignal>(&InterstitialAdsController::OnGameOver);
    scene.On<RewardClaimConfirmedSignal>(&InterstitialAdsController::OnRewardClaim);
    scene.On<SceneChangeCompleteSignal>(&InterstitialAdsController::OnSceneChange);
    scene.On<NewThemeNextButtonClickedSignal>(&InterstitialAdsController::OnNewThemeNextClick);
    scene.On<TimerGainSignal>(&CommonAnalyticsController::OnTimerGain);
    scene.On<DeeplinkInviteSuccessSignal>(&CommonAnalyticsController::InviteFromDeeplinkSuccess);
    scene.On<IdentityTokenRetrievalErrorSignal>(&CommonAnalyticsController::OnIdentityTokenRetrievalError);
}

// Runs before PerformBindings, so a component added here must not need those bindings while it is
// being added.
void AddSdkBehaviours(Engine::GameObject& sdks) {
    sdks.AddComponent<Helpers::Analytics::AdjustInitializer>();
    sdks.AddComponent<MoPubController>();
    sdks.AddComponent<Connectors::ConnectorsHolder>();
    sdks.AddComponent<Connectors::WebViewConnector>();
}

void PrepareFacebookSdk(Platform::ISocialSdk& sdk, const DeploymentSettings& settings, bool isProduction) {
    // The check matters when this runs as the callback of Initialize: if the SDK did not become
    // ready, activation is skipped. The SDK is held by reference and must still exist when the
    // callback comes.
    const auto activate = [&sdk] {
        if (sdk.IsInitialized()) sdk.ActivateApp();
    };
    // An SDK that is already initialised is only activated, not initialised a second time.
    if (sdk.IsInitialized()) return activate();

    // A scale of 0 stops scaled game time while the game is hidden. Showing it again sets the
    // scale to 1, not to the value it had before.
    const auto standStillWhileHidden = [](bool isGameShown) { Engine::Time().SetScale(isGameShown ? 1 : 0); };
    sdk.Initialize({.AppId = settings.SocialAppIds.For(isProduction),
                    .ClientToken = settings.SocialClientToken,
                    .Locale = "en_US"},
                   standStillWhileHidden, activate);
}

}  // namespace

// Fills the common scene in an order that its steps depend on. The views come before
// PerformSignalBindings, which takes the login error view from them, and the classes are bound
// before the signals that name them. The scene's container must have a parent, since the project
// bindings go there.
void InstallBindings(Engine::Scene& scene) {
    Engine::Screen& screen = Engine::Host::Current().Screen();
    screen.TargetFrameRate = 60;
    screen.MaySleep = false;

    Container& project = *scene.Container().Parent();
    // The bus is resolved at once and its signals are declared first, so they exist before any
    // object created further down can use them.
    DeclareSignals(project.Bind<Engine::SignalBus>().Resolve());

    const Scenes::CommonScene views = Scenes::BuildCommonScene(scene);
    AddSdkBehaviours(scene.AddObject("Sdks"));
    PerformBindings(project, scene.Container(), scene.AddObject("Audio").AddComponent<AudioMixerService>());
    PerformSignalBindings(scene.Container(), views.LoginError);

    // Comes last because it resolves what it needs. The settings are the value that StartGame
    // bound, and GameServerData decides between the production and the development app id.
    PrepareFacebookSdk(project.Resolve<Platform::ISocialSdk>(), project.Resolve<DeploymentSettings>(),
                       project.Resolve<GameServerData>().IsServerwiseProduction());
}

}  // namespace Skerrow::Game::Injection::CommonInstaller
