/*
 * Declares the interface between the main screen's signals and whatever reports them. Each handler
 * takes one kind of event, most with a signal that describes it, and returns nothing, so a caller
 * cannot learn whether a report was made or dropped.
 */
#pragma once

#include "game/model/signals/AccountSignals.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/InviteSignals.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "game/model/signals/SocialLoginSignals.h"

namespace Skerrow::Game::Controllers::Analytics::MainMenu {

/// Reports what the player gains, spends and does on the main screen.
class MainMenuAnalyticsController {
public:
    virtual ~MainMenuAnalyticsController() = default;

    virtual void OnRewardClaimConfirm(const RewardClaimConfirmedSignal& signal) = 0;
    virtual void OnStarGain(const StarGainSignal& signal) = 0;
    // Gives an implementation the chance to send what had to wait for a connection.
    virtual void OnConnectionStateChange(const ConnectionStateChangeSignal& signal) = 0;
    virtual void OnAttackRaidConfirm(const AttackRaidConfirmedSignal& signal) = 0;
    virtual void OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal) = 0;
    virtual void OnNicknameSet() = 0;
    virtual void OnMerrinsGiftClaim(const MerrinsGiftClaimResponseSignal& signal) = 0;
    virtual void OnFacebookLogout(const FacebookLogoutSignal& signal) = 0;
    virtual void OnFacebookConnect(const SendFacebookConnectKTrackEvent& signal) = 0;
    virtual void OnChallengeAction(const ChallengeKtrackSignal& signal) = 0;
    virtual void OnInvitePanelEvent(const InvitePanelSignal& signal) = 0;
    // Carries no data: an implementation has to look up the news itself, so the news must be
    // stored before this is called.
    virtual void OnNewsResponse() = 0;
};

}  // namespace Skerrow::Game::Controllers::Analytics::MainMenu
