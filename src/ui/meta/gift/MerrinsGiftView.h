/*
 * Declares the gift popup, which is worked by signal handlers: one opens it, one plays out the
 * claimed reward and closes it, and one closes it when the connection is lost. Initialize has to
 * come before these handlers and OnStart, since it sets the pointers that they use.
 */
#pragma once

#include <vector>

#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "ui/toolkit/popups/SkerrowPopup.h"

namespace Skerrow::Game::Views {

class CollectCardView;
class RewardCoinFlowManager;
class RewardTargetsData;

/// The popup of Merrin's timed gift: face-down cards that all hide the same reward.
class MerrinsGiftView : public Engine::Component {
public:
    MerrinsGiftView(Engine::Handle<SkerrowPopup> popup, std::vector<Engine::Handle<CollectCardView>> cards);
    void Initialize(MyUserData& myUserData, RewardTargetsData& rewardTargetsData, Engine::SignalBus& signalBus,
                    StartupData& startupData, LoadingData& loadingData, RewardCoinFlowManager& coinFlowManager);

    /// Opens the popup if the gift is ready.
    void OnMerrinsGiftInitiate();
    void OnMerrinsGiftClaimResponse(const MerrinsGiftClaimResponseSignal& signal);
    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);

private:
    void OnStart() override;

    // Binds the reward and the claim request to the cards anew each time the popup is about to
    // open.
    void RefreshReward();
    void PourCoins(const CollectCardView& card);

    Engine::Handle<SkerrowPopup> _popup;
    std::vector<Engine::Handle<CollectCardView>> _cards;
    // Null until the first click on a card.
    Engine::Handle<CollectCardView> _lastClickedCard;

    MyUserData* _myUserData = nullptr;
    Engine::Handle<RewardTargetsData> _rewardTargetsData;
    Engine::SignalBus* _signalBus = nullptr;
    StartupData* _startupData = nullptr;
    LoadingData* _loadingData = nullptr;
    RewardCoinFlowManager* _coinFlowManager = nullptr;
};

}  // namespace Skerrow::Game::Views
