/*
 * Registers the game's signal types with the one bus it is given, by two calls that take the types
 * as template arguments. Types passed to `Declare` are expected to have a handler when they are
 * fired, and types passed to `DeclareOptional` may be fired with none. The calls are grouped by
 * feature, strict types first and the optional ones of the same feature after them. No state is
 * kept here, so what the function leaves behind is in the bus.
 */
#include "app/installers/SignalDeclarations.h"

#include "engine/di/SignalBus.h"
#include "game/model/signals/AccountSignals.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/FirstAttemptConnectionFailed.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/InviteSignals.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/signals/LegalSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "game/model/signals/SceneSignals.h"
#include "game/model/signals/SocialLoginSignals.h"
#include "game/model/signals/TableSignals.h"
#include "game/model/signals/TutorialSignals.h"
#include "game/model/signals/UiSignals.h"

namespace Skerrow::Game::Injection {

// Moving a name from one call to the other changes whether firing it needs a handler, not just
// where it is listed. Each instantiation of `GameMoveSignal` is a type of its own: the plain one
// and those for `SkerrowMove`, `PassMove` and `ThrowCardMove` are four entries, and a further kind
// of move would need its own. The group of buttons and panels at the end has optional types alone.
void DeclareSignals(Engine::SignalBus& bus) {
    // The nickname and feedback
    bus.Declare<OpenNicknameViewSignal, FeedbackSignal, FeedbackResponseSignal, NicknameChangeRequestSignal,
                NicknameChangeResponseSignal>();

    // The connection
    bus.Declare<ConnectionErrorSignal, SilentConnectSignal, ConnectionLaggingStateSignal, FirstAttemptConnectionFailed,
                IdentityTokenRetrievalErrorSignal, ConnectionStateChangeSignal, ConnectionFlowStartSignal,
                AuthenticateRequestSignal, DisconnectTransportClientSignal, RemotePlayerIdSignal,
                RemotePlayerIdSentSignal>();

    // Friends and challenges
    bus.Declare<ChallengeInvitationErrorToMessageViewSignal, LeaderboardRequestSignal, FriendStatusChangeSignal,
                OnlineFriendCountSignal, SendChallengeRequestSignal, SendChallengeCancelRequestSignal,
                ChallengeInvitationAnswerSignal, ChallengeInvitationReceivedSignal,
                ChallengeInvitationAnswerConfirmedSignal, ChallengeInvitationErrorSignal, ChallengeKtrackSignal>();
    // The answer may arrive with nobody listening, while `LeaderboardRequestSignal` in the strict
    // list needs a handler to be of use.
    bus.DeclareOptional<LeaderboardResponseSignal>();

    // The course of a game
    bus.Declare<GameCardsGeneratedSignal, GameInitialCardsDrawSignal, GameMoveSignal<>, GameTurnSignal, GameOverSignal,
                GameInvalidMoveSignal, GameMoveSignal<SkerrowMove>, GameMoveSignal<PassMove>,
                GameMoveSignal<ThrowCardMove>, ReconnectSignal, WonSkerrowMeterRewardSignal, SkerrowMeterUpdateSignal,
                ThirdGameEndSignal, PlayerMoveRequestFilteredSignal, EmojiRequestSignal, EmojiResponseSignal,
                PlayerMoveRequestSignal, ShowGoalToPlayersSignal, MatchmakingSignal, ForceEndGameSignal>();
    // These three may go unheard, unlike the later steps of a game such as `GameTurnSignal` and
    // `GameOverSignal`, which are strict.
    bus.DeclareOptional<GameInitializedSignal, GameStartedSignal, GameCreatedSignal>();

    // Invitations
    bus.Declare<InvitePanelSignal, FriendInviteSignal, SendDeeplinkRequestSignal, SendDeeplinkAdjustRequestSignal>();
    // Success may pass unnoticed, but the two deeplink requests above are strict.
    bus.DeclareOptional<DeeplinkInviteSuccessSignal>();

    // Islands
    bus.Declare<PlayerCurrentIslandChangedSignal, ConstructionFlowStateChangeSignal, ConstructionConfirmedSignal,
                StartConstructionFlowSignal, MainScreenIslandSpawnedSignal, IslandDamagedSignal, StarGainSignal,
                ActiveConstructionAmountChangedSignal, NextIslandButtonClickedSignal,
                MainScreenTargetIslandSpawnedSignal, IslandViewsRespawnSignal, NewThemeNextButtonClickedSignal>();
    // `IslandSwipeSignal` may fire with no handler, yet `PlayerCurrentIslandChangedSignal` may
    // not. Code that fires both has to have a handler in place for the second.
    bus.DeclareOptional<NewIslandUnlockAnimationEventSignal, IslandSwipeSignal, ConstructionAnsweredSignal>();

    // Privacy and terms
    bus.Declare<GdprRequestDataFlowSignal, CCPAStateChangeSignal, ShowTosPpUpdateViewSignal, LegalPanelSignal,
                UpdatedTosPpAcceptedSignal, TosPpUpdateSignal, TosPpBadgeCountSignal>();

    // The main screen
    bus.Declare<StartAmountRefreshSignal, InsufficientFundsSignal, IncrementStarSignal, MainScreenStatusRefreshSignal,
                MainScreenStateChangeSignal, NewsRequestSignal, NewsResponseSignal>();
    // `TimerGainSignal` is the one optional gain: `StarGainSignal`, `RewardGainSignal`,
    // `GameCoinGainSignal` and `ItemGainSignal` are strict in their own groups.
    bus.DeclareOptional<TimerGainSignal>();

    // Attacks, raids and revenge
    bus.Declare<AttackRaidConfirmedSignal, RevengeAmountRefreshSignal, ActiveRevengesResultSignal,
                ActiveRevengeCountSignal, TakeRevengeErrorSignal, AttackRequestSignal, RaidRequestSignal,
                NoSuitableIslandsFoundSignal, RevengeRequestSignal, ActiveRevengeListRequestSignal>();
    // The animation may start unheard, while `AttackRaidConfirmedSignal` needs its handler.
    bus.DeclareOptional<AttackRaidAnimationInitiatedSignal>();

    // Rewards
    bus.Declare<RewardClaimRequestSignal, RewardClaimConfirmedSignal, RewardGainSignal, RewardedAdRequestSignal,
                MerrinsGiftInitiateSignal, MerrinsGiftClaimRequestSignal, MerrinsGiftClaimResponseSignal>();

    // Scenes
    bus.Declare<SceneChangeInitiateSignal, SceneChangeCompleteSignal>();

    // The social login
    bus.Declare<FacebookLoginStartSignal, CheckFacebookStatusSignal, GetFacebookAccessTokenSignal,
                FacebookAccessTokenSignal, FacebookUserIdSignal, GetFacebookUserIdSignal,
                SendFacebookConnectKTrackEvent, OnFacebookLoginSignal, FacebookTokenSignal, SentFacebookTokenSuccess>();
    // The status itself is optional and the request for it, `CheckFacebookStatusSignal`, is
    // strict. Two strict names above lack the usual ending, `SendFacebookConnectKTrackEvent` and
    // `SentFacebookTokenSuccess`, so a search for "Signal" in type names misses them.
    bus.DeclareOptional<FacebookLogoutSignal, FacebookStatusSignal, FacebookStatusLogoutSignal>();

    // The table
    bus.Declare<PlayAnnouncerJumpAnimationSignal, CardViewClickedSignal, CardsDragDroppedSignal,
                CardViewSelectionChangedSignal, RankSelectionSignal, CardViewDragStartSignal,
                CardMaxSelectionAttemptSignal, CardViewSelectionDragSignal, GameCoinGainSignal, ItemGainSignal,
                ClickDiscardWhenDisabledSignal, HighlightCardSignal, HighlightAllCardSignal, StopHandAnimationSignal>();
    // Both may fire with no handler, though the related `SkerrowMeterUpdateSignal` and
    // `GameInitialCardsDrawSignal` are strict.
    bus.DeclareOptional<SkerrowMeterAnimationEventSignal, InitialCardDrawSignal>();

    // The tutorial
    bus.Declare<TutorialStateChangeSignal, TutorialPopupResultSignal>();
    // `TutorialInstaller` handles this one in the container of the tutorial scene.
    // `TutorialPopupResultSignal` is handled there too but is strict, so it needs that handler or
    // another when it fires.
    bus.DeclareOptional<TutorialStepSignal>();

    // Buttons and panels
    bus.DeclareOptional<ButtonClickedSignal, StandardPanelShowHideSignal>();
}

}  // namespace Skerrow::Game::Injection
