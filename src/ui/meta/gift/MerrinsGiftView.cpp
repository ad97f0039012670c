/*
 * Runs the gift from offer to payout. Initiation binds the waiting reward to the cards and opens
 * the popup; a click remembers its card and requests the claim; the response shows the claimed
 * reward on that card and sends it, or a flow of coins, to its target. The main screen's count is
 * refreshed through a callback given to the card's animation.
 */
#include "ui/meta/gift/MerrinsGiftView.h"

#include "base/Random.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Camera.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/StartupData.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/collect/CollectCardView.h"
#include "ui/meta/rewards/RewardCoinFlowManager.h"
#include "ui/meta/state/RewardTargetsData.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views {
namespace {

constexpr float CoinScale = 0.15f;
/// How far in front of the card the coins set out.
constexpr float CoinLift = 0.5f;

}  // namespace

MerrinsGiftView::MerrinsGiftView(Engine::Handle<SkerrowPopup> popup, std::vector<Engine::Handle<CollectCardView>> cards)
    : _popup(popup), _cards(std::move(cards)) {
    for (const auto& card : _cards) card->SetStarsActive(false);
}

void MerrinsGiftView::Initialize(MyUserData& myUserData, RewardTargetsData& rewardTargetsData,
                                 Engine::SignalBus& signalBus, StartupData& startupData, LoadingData& loadingData,
                                 RewardCoinFlowManager& coinFlowManager) {
    _myUserData = &myUserData;
    _rewardTargetsData = rewardTargetsData;
    _signalBus = &signalBus;
    _startupData = &startupData;
    _loadingData = &loadingData;
    _coinFlowManager = &coinFlowManager;
}

void MerrinsGiftView::OnMerrinsGiftInitiate() {
    // The request may come from the button or from startup, so readiness is checked here for both.
    if (!_myUserData->MerrinsGift.IsReady()) return;
    RefreshReward();
    _popup->ShowSelf();
}

void MerrinsGiftView::OnMerrinsGiftClaimResponse(const MerrinsGiftClaimResponseSignal& signal) {
    const RewardEntryType type = signal.ClaimedReward.Type;
    // Captures the type by value, because the callback can run after the signal is gone.
    const auto refresh = [this, type] {
        _signalBus->Fire(MainScreenStatusRefreshSignal{SkerrowViewUtils::ToStatusType(type)});
    };

    // Without a remembered click a random card plays the reward, so there must be at least one
    // card.
    CollectCardView& card =
        _lastClickedCard ? *_lastClickedCard : *_cards[Base::Random::Range(0, static_cast<int>(_cards.size()))];
    // The empty callback takes the place of the claim request that RefreshReward had bound.
    card.Bind(signal.ClaimedReward, {});

    if (type == RewardEntryType::Coin) {
        card.AnimateAndFade([this, &card, refresh] {
            PourCoins(card);
            refresh();
        });
    } else {
        const Engine::RectTransform* target = _rewardTargetsData->GetRewardTarget(type);
        // A reward type without a target passes null on to the card.
        card.AnimateAndFly(target ? &target->Transform() : nullptr, refresh);
    }
    _popup->Dismiss();
}

void MerrinsGiftView::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State != ConnectionState::Connected) _popup->Dismiss();
}

void MerrinsGiftView::OnStart() {
    // If the gift is the reason for the start, the popup is opened through the callback given to
    // the end of loading.
    if (_startupData->StartupReason != StartupReason::MerrinsGift) return;
    _loadingData->EndLoading(this, Guard([this] { OnMerrinsGiftInitiate(); }));
}

void MerrinsGiftView::RefreshReward() {
    for (const auto& card : _cards) {
        // The card is captured by value, since the loop variable is gone when the click comes.
        card->Bind(_myUserData->MerrinsGift.Reward, [this, card] {
            _lastClickedCard = card;
            _signalBus->Fire<MerrinsGiftClaimRequestSignal>();
        });
    }
}

void MerrinsGiftView::PourCoins(const CollectCardView& card) {
    // Steps back against the camera's view direction, towards the viewer. With the camera looking
    // along +z and the card at z 10, the coins start at z 9.5.
    const Engine::Vector3 start = card.BodyPosition() - Engine::Camera::Main().Transform().Forward() * CoinLift;
    const Engine::Vector3 end = _rewardTargetsData->GetRewardTarget(RewardEntryType::Coin)->WorldPoint();
    _coinFlowManager->Flow(start, end, CoinScale, false);
}

}  // namespace Skerrow::Game::Views
