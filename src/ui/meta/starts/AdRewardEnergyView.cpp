/*
 * Offers a rewarded advertisement when a scene change ends on the main menu and the player's
 * starts, the remaining allowance and the loaded ad all permit it. A tap closes the popup and
 * hands over to the ad manager, whose events come back to OnAdResult. Only a reward event there
 * uses up the allowance and fires the request for the reward; this view never changes the starts
 * itself.
 */
#include "ui/meta/starts/AdRewardEnergyView.h"

#include <algorithm>

#include "engine/di/SignalBus.h"
#include "game/model/ads/SkerrowAdData.h"
#include "game/model/signals/RewardSignals.h"
#include "game/model/user/MyUserData.h"

namespace Skerrow::Game::Views {

void AdRewardEnergyView::Initialize(ISkerrowAdManager& adManager, MyUserData& userData, Engine::SignalBus& signalBus,
                                    SkerrowAdData& adData) {
    _adManager = &adManager;
    _userData = &userData;
    _signalBus = &signalBus;
    _adData = &adData;

    Follow(_watchAdButton->OnClick, [this] { WatchAd(); });
    Follow(adManager.Event, [this](AdManagerEventType eventType, const AdResult&, const AdParameters& parameters) {
        OnAdResult(eventType, parameters);
    });
}

void AdRewardEnergyView::Show() {
    // Show is public and may be called without the checks in OnSceneChangeComplete, so readiness
    // is asked again here.
    _watchAdButton->SetInteractable(_adManager->IsAdReady(AdType::Rewarded));
    _popup->ShowSelf(Priority);
}

void AdRewardEnergyView::WatchAd() {
    // The button stays off until a rewarded ad loads or the popup is shown again.
    _watchAdButton->SetInteractable(false);
    _popup->Dismiss();
    _adManager->ShowAd(
        {.AdType = AdType::Rewarded, .Placement = std::string(AdPlacement), .Reward = {RewardEntryType::Start, 1}});
}

void AdRewardEnergyView::OnSceneChangeComplete(const SceneChangeCompleteSignal& signal) {
    // Without an island there has been no login yet, and the starts are unknown.
    if (signal.NewScene != SceneType::MainMenu || !_userData->CurrentIsland()) return;

    // The amount must equal a listed value: with 5 or 0 starts the offer is due, with 4 it is not.
    const bool isDue = std::ranges::count(AdRewardConstants::ShowAdRewardEnergy, _userData->Start.Amount()) > 0;
    if (isDue && _adData->GetRemainingAdAmount(SkerrowAdType::Energy) > 0 && _adManager->IsAdReady(AdType::Rewarded)) {
        Show();
    }
}

void AdRewardEnergyView::OnAdResult(AdManagerEventType eventType, const AdParameters& parameters) {
    if (eventType == AdManagerEventType::Load && parameters.AdType == AdType::Rewarded) {
        _watchAdButton->SetInteractable(true);
    }
    // Loading is matched by ad type, but a reward by placement, so that rewarded ads shown
    // elsewhere do not count against this allowance.
    if (eventType == AdManagerEventType::Reward && parameters.Placement == AdPlacement) {
        _adData->DecrementRemainingAdAmount(SkerrowAdType::Energy);
        _signalBus->Fire(RewardedAdRequestSignal{SkerrowAdType::Energy});
    }
}

}  // namespace Skerrow::Game::Views
